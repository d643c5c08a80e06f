#pragma once
// The piece on offer on puzzle 2's tray. Touching it tells the board the
// finger holds it; the board drags a copy. The board makes one piece at a
// time, always the next in order.
#include "engine/graphics/sprite.h"

class puzzle_2_item : public engine::Sprite {
public:
    static puzzle_2_item* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    int pieceNumber = 0;  // 1..15, set by the board

    void onEnter() override;
    void onExit() override;
};
