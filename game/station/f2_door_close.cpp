#include "station/f2_door_close.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"

f2_door_close* f2_door_close::gameWithName(const char* picture) { return makeProp<f2_door_close>(picture); }

bool f2_door_close::createWithName(const char* picture) {
    // The door picture only gives the hit box its size; the wall shows it.
    initPictureProp(this, picture);
    setOpacity(0);
    knob = engine::Sprite::create("img/f2/fire_f2_obj_knob.png");
    if (knob) {
        knob->setAnchorPoint(engine::Vec2(0, 0.5f));  // it turns about its left end
        knob->setPosition(10, 170);
        addChild(knob, 1);
    }
    return true;
}

void f2_door_close::onEnter() {
    engine::Sprite::onEnter();
    listenAsTap(
        this, hold, moveCount, kMoveLimit, [this] { jiggle(); },
        [] { engine::log("f2_door_close::onTouchBegan"); });
}

// From wherever the knob stands now: a tap mid-jiggle starts it again.
void f2_door_close::jiggle() {
    engine::Audio::get().playEffect("snd/sfx/door.mp3");
    if (!knob) return;
    knob->stopAllActions();
    knob->runAction(engine::Sequence::create({
        engine::RotateTo::create(0.15f, -10),
        engine::RotateTo::create(0.15f, 5),
        engine::RotateTo::create(0.15f, 0),
    }));
}

void f2_door_close::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
