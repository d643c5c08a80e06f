/*
 * A silhouette that listens while it is on the stage and, when the matching picture is lifted over
 * it, reports to the board and turns coloured for good.
 */
#include "puzzles/puzzle_1_part.h"

#include "engine/base/log.h"
#include "puzzles/puzzle_1_main.h"
#include "puzzles/puzzle_drag.h"
#include "station/prop.h"

puzzle_1_part* puzzle_1_part::gameWithName(const char* whitePicture) {
    return makeProp<puzzle_1_part>(whitePicture);
}

bool puzzle_1_part::createWithName(const char* whitePicture) {
    initPictureProp(this, whitePicture);
    isFilled = 0;
    return true;
}

void puzzle_1_part::createSp() { colourSprite = addColourPicture(this, colourPicture); }

void puzzle_1_part::onEnter() {
    engine::Sprite::onEnter();
    // An empty slot hears every finger, wherever it goes down, so that it
    // sees where it lifts; a filled one hears nothing.
    listenAsProp(
        this, /*swallow=*/false, [this](engine::Touch*, engine::Event*) { return isFilled == 0; }, nullptr,
        [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); });
}

void puzzle_1_part::touchEnded(engine::Touch* touch) {
    puzzle_1_main* board = puzzle_1_main::sharedpuzzle_1_main();
    if (!board || !dropLandsOn(board->drag, this, isFilled, touch)) return;
    // A wrong picture changes nothing: the slot stays empty and open to a later drop.
    if (board->drag.selectedNumber != slotType) return;
    engine::log("in");
    // Marked as taken before the board is told, so the shared drag already shows the drop as
    // accepted while rightPuzzle() runs.
    board->drag.isDropAccepted = true;
    board->rightPuzzle();
    // From now on the begin handler refuses every touch, so a slot is counted once.
    isFilled = 1;
    fillSlot(this, colourSprite, {{0.15f, 1.3f}, {0.1f, 1.0f}});
}

void puzzle_1_part::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
