#pragma once
// A sink cabinet door in the hallway: five moves over it, counted across
// every touch, swing it open for good. The door of kind 1 hides a child,
// who is rubbed through it (neither swallows the touch).
#include "engine/graphics/sprite.h"

class game_3_sink : public engine::Sprite {
public:
    // Never null: a missing picture leaves an empty (still rubbable) door.
    static game_3_sink* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    int doorKind = 0;  // 1 or 2: which of the hallway's opening animations it plays
    int isOpen = 0;
    int rubCount = 0;  // counted moves over the door's whole life

    game_3_sink() = default;
    void onEnter() override;
    void onExit() override;

private:
    void onTouchMoved(engine::Touch* touch);
};
