#include "station/water_btn.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "station/f1_main.h"
#include "station/prop.h"

water_btn* water_btn::gameWithName(const char* picture) { return makeProp<water_btn>(picture); }

bool water_btn::createWithName(const char* picture) {
    initPictureProp(this, picture);
    return true;
}

engine::Rect water_btn::getRect() const { return propRect(this); }

bool water_btn::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void water_btn::onEnter() {
    engine::Sprite::onEnter();
    // One hand turns it: a second finger on the wheel scrolls the floor.
    listenAsHeld(
        this, /*swallow=*/true, hold, nullptr, [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); });
}

bool water_btn::onTouchBegan(engine::Touch* touch) {
    if (!propContains(this, touch)) return false;
    engine::log("water_btn::onTouchBegan");
    turnCount = 0;
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    touchStart = touch->getLocation();
    return true;
}

// The wheel's zero points along the drag from where the finger came down;
// each move is one step, up when the wheel turned counter-clockwise.
void water_btn::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 d = touch->getLocation() - touchStart;
    const float turned = -std::atan2(d.y, d.x) * 57.29578f;
    const float before = getRotation();
    setRotation(turned);
    if (before > getRotation()) {
        if (++turnCount == kTurnsToPour)
            if (f1_main* ground = f1_main::sharedf1_main()) ground->feelWater();
    } else {
        --turnCount;
    }
}

void water_btn::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
