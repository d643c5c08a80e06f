#pragma once
// A picture in puzzle 1's tray. Touching it tells the board which picture
// the finger holds; the board drags a copy and the picture stays in the
// tray, to be dragged out again as often as the child likes.
#include "engine/graphics/sprite.h"

class puzzle_1_item : public engine::Sprite {
public:
    static puzzle_1_item* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    int pieceNumber = 0;  // 1..8, set by the board

    void onEnter() override;
    void onExit() override;
};
