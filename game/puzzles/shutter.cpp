/*
 * Builds the shutter through the station's prop helpers and ties its touch listening to the stage:
 * onEnter() starts it after the base class has entered, onExit() stops it before the base class
 * leaves.
 */
#include "puzzles/shutter.h"

#include "station/prop.h"

shutter* shutter::gameWithName(const char* movie, int width, int height) {
    return makeProp<shutter>(movie, width, height);
}

bool shutter::createWithName(const char* movie, int width, int height) {
    lwfNode = initLwfProp(this, movie, width, height);
    return true;
}

void shutter::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/false,
                 [this](engine::Touch* touch, engine::Event*) { return inertBegan(this, touch); });
}

void shutter::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
