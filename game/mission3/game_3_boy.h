#pragma once
// Mission 3's boy in the dialogue: breathes, and reacts when touched.
// A talking character (mission/talking_character.h); the dialogue plays
// labels on its movie too.
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "mission/talking_character.h"

class game_3_boy : public engine::Sprite {
public:
    static constexpr TalkingRole kRole{.instance = "game03_boy_talk", .reaction = "touch"};

    // Null only if it could not be made.
    static game_3_boy* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    // The movie, a child of the figure; public for the dialogue.
    engine::Movie* lwfNode = nullptr;

    game_3_boy() = default;
    ~game_3_boy() override;
    void onEnter() override;
    void onExit() override;
};
