/*
 * Makes snowflakes that fall down the screen and take themselves away at the bottom.
 * addFallingFlake picks a size, gets an autoreleased flake from gameWithName and adds it to the
 * parent, whose reference then keeps it alive. From there update lowers it while a repeating
 * action sways it. Leaving the stage stops both.
 */
#include "shell/snow.h"

#include <cstdlib>
#include <random>

#include "engine/action/actions.h"
#include "engine/base/clock.h"
#include "engine/input/event_dispatcher.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"

snow* snow::gameWithName(const std::string& movie, int width, int height) {
    auto* flake = new snow();
    if (!flake->createWithName(movie, width, height)) {
        // The flake has only the reference that new gave it, so this frees it.
        flake->release();
        return nullptr;
    }
    flake->autorelease();
    return flake;
}

bool snow::createWithName(const std::string& moviePath, int width, int height) {
    if (!initWithFile("img/dummy/blank.png")) return false;
    setOpacity(0);
    movie = engine::Movie::create(moviePath);
    // Replaces the blank picture's size with the caller's, which the hit box is then worked out
    // from.
    setTextureRect(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    // A movie that cannot be loaded is no failure: the flake is still made and falls without one.
    if (movie) {
        // The box's top-left corner; the movie plays as it starts by itself.
        movie->setPosition(0, static_cast<float>(height));
        addChild(movie);
    }
    scheduleUpdate();
    return true;
}

engine::Rect snow::getRect() const {
    // An unscaled 100 by 100 flake gives a box from -50 to 50 both ways, to match touches measured
    // from the anchor.
    const engine::Rect box = getBoundingBox();
    return engine::Rect(-box.size.width / 2, -box.size.height / 2, box.size.width, box.size.height);
}

bool snow::containsTouchLocation(const engine::Touch* touch) const {
    return getRect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

// 2 points a frame, whatever the frame's length.
void snow::update(float) {
    setPositionY(getPositionY() - 2);
    // Exactly -100 already counts as gone: a flake starting at y = 900 is removed on its 500th
    // update.
    if (getPositionY() > kBottom) return;
    unscheduleUpdate();
    // The engine keeps us alive to the end of this step; nothing of ours is
    // touched after this line.
    removeFromParentAndCleanup(true);
}

void snow::onEnter() {
    engine::Sprite::onEnter();
    // Claims every touch and swallows none, so everyone else still gets it.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void snow::onExit() {
    stopAllActions();
    unscheduleAllCallbacks();
    engine::Sprite::onExit();
}

snow* addFallingFlake(engine::Node* parent, float width, int bigZ, int smallZ) {
    std::mt19937 generator(engine::randomDevice());
    // Both ends are included and a fraction of the width is cut off: a width of 960.5 gives 0 to
    // 960.
    const int x = std::uniform_int_distribution<int>(0, static_cast<int>(width))(generator);
    const bool big = std::rand() % 3 == 0;
    snow* flake = big ? snow::gameWithName("lwf/index_snow02/index_snow02.lwf", 100, 100)
                      : snow::gameWithName("lwf/index_snow01/index_snow01.lwf", 70, 70);
    if (!flake) return nullptr;
    flake->setPosition(static_cast<float>(x), 900);
    parent->addChild(flake, big ? bigZ : smallZ);
    // Scaling takes the small flake's box from 70 points to 49 on the parent.
    if (!big) flake->setScale(0.7f);
    // Each 3 s round goes 50 points left and back, so the flake stays between its random x and 50
    // points left of it.
    flake->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(1.5f, engine::Vec2(-50, 0)),
        engine::MoveBy::create(1.5f, engine::Vec2(50, 0)),
    })));
    return flake;
}
