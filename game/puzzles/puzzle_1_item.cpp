/*
 * A sprite that listens for touches only while it is on the stage and records a picked picture in
 * the board's shared drag.
 */
#include "puzzles/puzzle_1_item.h"

#include "puzzles/puzzle_1_main.h"
#include "station/prop.h"

puzzle_1_item* puzzle_1_item::gameWithName(const char* picture) { return makeProp<puzzle_1_item>(picture); }

bool puzzle_1_item::createWithName(const char* picture) {
    initPictureProp(this, picture);
    return true;
}

void puzzle_1_item::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/false, [this](engine::Touch* touch, engine::Event*) {
        puzzle_1_main* board = puzzle_1_main::sharedpuzzle_1_main();
        if (!board) return false;
        // Pictures scrolled out of the tray are clipped from view but still listening, so the pick
        // is given the visible window as well.
        const engine::Rect window = board->trayWindow();
        return pickPicture(board->drag, this, pieceNumber, touch, &window);
    });
}

void puzzle_1_item::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
