#include "puzzles/puzzle_car.h"

#include "mission/mission_frame.h"
#include "puzzles/puzzle_1_intro.h"
#include "station/prop.h"

puzzle_car* puzzle_car::gameWithName(const char* movie, int width, int height) {
    return makeProp<puzzle_car>(movie, width, height);
}

bool puzzle_car::createWithName(const char* movie, int width, int height) {
    lwfNode = initLwfProp(this, movie, width, height);
    // Always "fire_car", whichever movie the car holds: the ending whose
    // car is another instance adds its own loop.
    loopLabel(lwfNode, "move_done", "fire_car", "move");
    return true;
}

void puzzle_car::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/false, [this](engine::Touch* touch, engine::Event*) {
        if (!propContains(this, touch)) return false;
        playPop();
        if (puzzle_1_intro* intro = puzzle_1_intro::sharedpuzzle_1_intro()) intro->gotoNext();
        return true;
    });
}

void puzzle_car::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
