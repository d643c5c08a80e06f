#pragma once
// Mission 2's fireman in the dialogue: breathes, and points when touched.
// A talking character (mission/talking_character.h); the dialogue plays
// labels on its movie too.
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "mission/talking_character.h"

class game_2_man : public engine::Sprite {
public:
    static constexpr TalkingRole kRole{.instance = "game2_man_big", .reaction = "point"};

    // Null only if it could not be made.
    static game_2_man* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    // The movie, a child of the figure; public for the dialogue.
    engine::Movie* lwfNode = nullptr;

    game_2_man() = default;
    ~game_2_man() override;
    void onEnter() override;
    void onExit() override;
};
