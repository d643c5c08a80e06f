/*
 * Hands this puzzle's one row of data to the shared ending helpers and passes the layer's
 * building, entering, back press and leaving on to them.
 */
#include "puzzles/puzzle_1_ending.h"

#include "engine/base/log.h"
#include "puzzles/puzzle_ending.h"
#include "shell/scene_pattern.h"

namespace {
// A constant at file scope, so it outlasts every layer built from it; a different car or side is a
// change to this row, not to the methods below.
const PuzzleEndingRow kEnding{.carMovie = "lwf/fire_puzzle_01_car2/fire_puzzle_01_car2.lwf",
                               .carInstance = "fire_car2",
                               .fromLeft = true,
                               .raiseFirst = false};
}  // namespace

engine::Scene* puzzle_1_ending::createScene() { return sceneWith<puzzle_1_ending>(); }

puzzle_1_ending* puzzle_1_ending::create() { return engine::createAutoreleased<puzzle_1_ending>(); }

bool puzzle_1_ending::init() {
    if (!engine::Layer::init()) return false;
    buildPuzzleEnding(this, kEnding, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void puzzle_1_ending::onEnter() {
    engine::Layer::onEnter();
    enterPuzzleEnding(this);
}

void puzzle_1_ending::callbackClose(engine::Ref*) { pressPuzzleEndingBack(); }

void puzzle_1_ending::onExit() { leavePuzzleEnding(this); }

puzzle_1_ending::~puzzle_1_ending() { engine::log("puzzle_1_ending::~puzzle_1_ending()"); }
