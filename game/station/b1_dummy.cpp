/*
 * Turns a picture into a touch target that passes its reactionKind to the live basement. It
 * listens between onEnter and onExit, and a touch that finds no live basement has no effect.
 */
#include "station/b1_dummy.h"

#include "station/b1_main.h"

b1_dummy* b1_dummy::gameWithName(const char* picture) { return makeProp<b1_dummy>(picture); }

bool b1_dummy::createWithName(const char* picture) {
    initPictureProp(this, picture);
    return true;
}

void b1_dummy::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/true, [this](engine::Touch* t, engine::Event*) {
        if (!touchDown(this, t)) return false;
        if (b1_main* floor = b1_main::sharedb1_main()) floor->playAniChar(reactionKind);
        return false;  // the same finger scrolls the floor
    });
}

void b1_dummy::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
