/*
 * Wraps a looping movie in a sprite that answers touches without acting on them. The factory
 * builds the movie, and the touch listener is added in onEnter and removed in onExit.
 */
#include "station/burger.h"

#include "station/prop.h"

burger* burger::gameWithName(const char* movie, int width, int height) {
    return makeProp<burger>(movie, width, height);
}

// The movie runs from its own start; once it reaches "breath" it loops it.
bool burger::createWithName(const char* path, int width, int height) {
    // The movie is stored first because loopLabel attaches its restart to it.
    movie = initLwfProp(this, path, width, height);
    loopLabel(movie, "breath_done", "fireman_01", "breath");
    return true;
}

engine::Rect burger::getRect() const { return propRect(this); }

bool burger::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void burger::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/false,
                 [this](engine::Touch* t, engine::Event*) { return inertBegan(this, t); });
}

void burger::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
