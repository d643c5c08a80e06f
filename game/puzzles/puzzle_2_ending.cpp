/*
 * Describes one ending as a row of choices and passes it, with this layer, to the shared
 * puzzle-ending functions, which build the picture, take the touches and handle leaving.
 */
#include "puzzles/puzzle_2_ending.h"

#include "engine/base/log.h"
#include "puzzles/puzzle_ending.h"
#include "shell/scene_pattern.h"

namespace {
// With "fire_car" as the instance, the loop that puzzle_car installs is enough and the builder
// adds no second one; fromLeft false starts the car at W + 600.
const PuzzleEndingRow kEnding{.carMovie = "lwf/fire_puzzle_02_car/fire_puzzle_02_car.lwf",
                               .carInstance = "fire_car",
                               .fromLeft = false,
                               .raiseFirst = true};
}  // namespace

engine::Scene* puzzle_2_ending::createScene() { return sceneWith<puzzle_2_ending>(); }

puzzle_2_ending* puzzle_2_ending::create() { return engine::createAutoreleased<puzzle_2_ending>(); }

bool puzzle_2_ending::init() {
    if (!engine::Layer::init()) return false;
    buildPuzzleEnding(this, kEnding, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void puzzle_2_ending::onEnter() {
    engine::Layer::onEnter();
    enterPuzzleEnding(this);
}

void puzzle_2_ending::callbackClose(engine::Ref*) { pressPuzzleEndingBack(); }

void puzzle_2_ending::onExit() { leavePuzzleEnding(this); }

puzzle_2_ending::~puzzle_2_ending() { engine::log("puzzle_2_ending::~puzzle_2_ending()"); }
