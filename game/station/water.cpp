#include "station/water.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "shell/scene_pattern.h"
#include "station/f1_main.h"

namespace {
constexpr int kGlideHome = 1;  // the action tag of the glide back after a miss
}  // namespace

water* water::gameWithName(const char* movie, int width, int height) { return makeProp<water>(movie, width, height); }

bool water::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    state = kIdle;
    isShaking = false;
    if (movie) {
        movie->addEventHandler("pour_done", [](engine::Movie* m) {
            engine::log("pour_done");
            m->gotoAndPlay("water", "shake");
        });
        movie->addEventHandler("shake_done", [this](engine::Movie*) {
            engine::log("shake_done");
            state = kReady;
        });
    }
    return true;
}

engine::Rect water::getRect() const { return propRect(this); }

bool water::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void water::resetStatus() {
    state = kIdle;
    setVisible(true);
}

// One finger carries it, and only while it is ready: idle, pouring or
// delivered, the finger that holds it moves nothing and drops nothing (one
// held on through the pour carries it once it is ready, from its home).
void water::onEnter() {
    engine::Sprite::onEnter();
    listenAsHeld(
        this, /*swallow=*/true, start.hold, [this] { return state == kReady; },
        [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); },
        [this](engine::Touch*, engine::Event*) { onTouchEnded(); },
        [this](engine::Touch*, engine::Event*) { onTouchCancelled(); });
}

// A glide home still under way ends at home before the new touch takes its
// start, so the home never drifts to wherever the glide was.
bool water::onTouchBegan(engine::Touch* touch) {
    if (!propContains(this, touch)) return false;
    if (getActionByTag(kGlideHome)) {
        stopActionByTag(kGlideHome);
        setPosition(start.nodeStart);
    }
    dragBegan(this, touch, start);
    isShaking = false;
    return true;
}

void water::onTouchMoved(engine::Touch* touch) {
    dragMoved(this, touch, start);
    if (!isShaking) {
        isShaking = true;
        if (movie) movie->gotoAndPlay("water", "shake");
    }
}

// Delivered when dropped strictly within the box over the second engine.
void water::onTouchEnded() {
    isShaking = false;
    const engine::Vec2 p = getPosition();
    const engine::Vec2 home = start.nodeStart;
    const bool delivered =
        p.x > home.x - 600 && p.x < home.x - 200 && p.y > home.y - 50 && p.y < home.y + 250;
    if (!delivered) {
        glideHome();
        return;
    }
    state = kDelivered;
    setVisible(false);
    if (movie) movie->gotoAndPlay("water", "0");
    setPosition(home);
    engine::Audio::get().playEffect("snd/sfx/water1.mp3");
    runAfter(this, 2.0f, [this] { resetStatus(); });
    if (f1_main* ground = f1_main::sharedf1_main()) ground->car2Ani();
}

// A touch the system takes away delivers nothing, wherever the water is: it
// goes home as after a miss, so its home stays where it is.
void water::onTouchCancelled() {
    isShaking = false;
    glideHome();
}

void water::glideHome() {
    engine::Action* glide = engine::MoveTo::create(0.15f, start.nodeStart);
    glide->setTag(kGlideHome);
    runAction(glide);
}

void water::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
