/*
 * Passes a tap on the sandwich door to the live upper floor, which flips isOpen and plays the
 * animation; the door itself starts closed and only listens.
 */
#include "station/f2_door.h"

#include "engine/audio/audio.h"
#include "station/f2_main.h"

f2_door* f2_door::gameWithName(const char* picture) { return makeProp<f2_door>(picture); }

bool f2_door::createWithName(const char* picture) {
    initPictureProp(this, picture);
    isOpen = 0;
    return true;
}

void f2_door::onEnter() {
    engine::Sprite::onEnter();
    // Not swallowing: a drag that starts on the door still scrolls the floor.
    listenAsTap(this, hold, moveCount, kTapMoveLimit, [] {
        f2_main* floor = f2_main::sharedf2_main();
        // With no live floor the tap is dropped before the sound plays.
        if (!floor) return;
        engine::Audio::get().playEffect("snd/sfx/door2.mp3");
        floor->playAni_door();
    });
}

void f2_door::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
