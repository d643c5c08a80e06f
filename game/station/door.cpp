/*
 * Reports a touch on a door to the live floor, the ground floor first and the basement otherwise.
 * The door keeps just its two-state toggle and works out the step from it; the floor does the
 * rest.
 */
#include "station/door.h"

#include "engine/base/log.h"
#include "station/b1_main.h"
#include "station/f1_main.h"
#include "station/prop.h"

door* door::gameWithName(const char* picture) { return makeProp<door>(picture); }

bool door::createWithName(const char* picture) {
    initPictureProp(this, picture);
    isOpened = 0;
    return true;
}

engine::Rect door::getRect() const { return propRect(this); }

bool door::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void door::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/true, [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); });
}

// Never claims: the door has nothing to do with the touch's moves or end.
bool door::onTouchBegan(engine::Touch* touch) {
    if (!touchDown(this, touch)) return false;
    engine::log("door::onTouchBegan");
    f1_main* ground = f1_main::sharedf1_main();
    b1_main* basement = ground ? nullptr : b1_main::sharedb1_main();
    // With no live floor the touch is dropped before isOpened flips, so the door keeps its place
    // in the sequence.
    if (!ground && !basement) return false;

    // Worked out before the flip: kind 3 asks for 3, then 4, then 3 again.
    const int step = isOpened == 0 ? kind : kind + 1;
    isOpened = isOpened == 0 ? 1 : 0;
    if (ground)
        ground->playAniDoor(this, step);
    else
        basement->playAniDoor(this, step);
    return false;
}

void door::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
