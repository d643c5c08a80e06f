#include "puzzles/puzzle_2_item.h"

#include "puzzles/puzzle_2_main.h"
#include "station/prop.h"

puzzle_2_item* puzzle_2_item::gameWithName(const char* picture) { return makeProp<puzzle_2_item>(picture); }

bool puzzle_2_item::createWithName(const char* picture) {
    initPictureProp(this, picture);
    return true;
}

void puzzle_2_item::onEnter() {
    engine::Sprite::onEnter();
    // Hidden during the slide, the piece still takes a finger: only the
    // board's timing shows it again.
    listenAsProp(this, /*swallow=*/false, [this](engine::Touch* touch, engine::Event*) {
        puzzle_2_main* board = puzzle_2_main::sharedpuzzle_2_main();
        return board && pickPicture(board->drag, this, pieceNumber, touch);
    });
}

void puzzle_2_item::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
