#pragma once
// Mission 1's fireman in the dialogue: he only breathes; a touch changes nothing.
// A talking character (mission/talking_character.h); the dialogue plays
// labels on its movie too.
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "mission/talking_character.h"

class fireman_talk : public engine::Sprite {
public:
    static constexpr TalkingRole kRole{.instance = "game1_man_big", .reaction = nullptr};

    // Null only if it could not be made.
    static fireman_talk* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    // The movie, a child of the figure; public for the dialogue.
    engine::Movie* lwfNode = nullptr;

    fireman_talk() = default;
    ~fireman_talk() override;
    void onEnter() override;
    void onExit() override;
};
