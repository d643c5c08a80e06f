/*
 * Shows the tree picture with a movie laid over it and, from onEnter() on, hands its touches to
 * inertBegan().
 */
#include "station/xmastree.h"

#include "station/prop.h"

xmastree* xmastree::gameWithName(const char* movie, int width, int height) {
    return makeProp<xmastree>(movie, width, height);
}

bool xmastree::createWithName(const char* path, int, int height) {
    // The picture is fixed and the path names the movie. A height of 300 puts the movie's offset
    // at (-10, 300).
    movie = initPictureWithMovieProp(this, "img/xmas/fire_f1_tree.png", path,
                                     engine::Vec2(-10, static_cast<float>(height)));
    return true;
}

engine::Rect xmastree::getRect() const { return propRect(this); }

bool xmastree::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void xmastree::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/true,
                 [this](engine::Touch* t, engine::Event*) { return inertBegan(this, t); });
}

void xmastree::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
