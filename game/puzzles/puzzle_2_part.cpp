#include "puzzles/puzzle_2_part.h"

#include "puzzles/puzzle_2_main.h"
#include "puzzles/puzzle_drag.h"
#include "station/prop.h"

puzzle_2_part* puzzle_2_part::gameWithName(const char* whitePicture) {
    return makeProp<puzzle_2_part>(whitePicture);
}

bool puzzle_2_part::createWithName(const char* whitePicture) {
    initPictureProp(this, whitePicture);
    isFilled = 0;
    return true;
}

void puzzle_2_part::createSp() { colourSprite = addColourPicture(this, colourPicture); }

void puzzle_2_part::onEnter() {
    engine::Sprite::onEnter();
    // An empty slot hears every finger, wherever it goes down, so that it
    // sees where it lifts; a filled one hears nothing.
    listenAsProp(
        this, /*swallow=*/false, [this](engine::Touch*, engine::Event*) { return isFilled == 0; }, nullptr,
        [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); });
}

void puzzle_2_part::touchEnded(engine::Touch* touch) {
    puzzle_2_main* board = puzzle_2_main::sharedpuzzle_2_main();
    if (!board || !dropLandsOn(board->drag, this, isFilled, touch)) return;
    // Pieces 11 and 12 are the same wheel: either fits either wheel slot.
    const int piece = board->drag.selectedNumber;
    const bool fits = (piece == 11 || piece == 12) ? slotType == 11 : slotType == piece;
    if (!fits) return;
    board->drag.isDropAccepted = true;
    board->rightPuzzle();
    isFilled = 1;
    fillSlot(this, colourSprite, {{0.15f, 1.2f}, {0.1f, 0.95f}, {0.1f, 1.0f}});
}

void puzzle_2_part::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
