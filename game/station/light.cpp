/*
 * Shows the alarm light's movie and answers touches through the shared prop helpers. Listening
 * starts in onEnter() and stopProp() runs in onExit(), before the base class leaves the stage.
 */
#include "station/light.h"

#include "station/prop.h"

light* light::gameWithName(const char* movie, int width, int height) {
    return makeProp<light>(movie, width, height);
}

bool light::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    return true;
}

engine::Rect light::getRect() const { return propRect(this); }

bool light::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void light::onEnter() {
    engine::Sprite::onEnter();
    // The result of inertBegan() goes back as the claim, unlike props that return a plain false.
    listenAsProp(this, /*swallow=*/false,
                 [this](engine::Touch* t, engine::Event*) { return inertBegan(this, t); });
}

void light::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
