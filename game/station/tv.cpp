#include "station/tv.h"

#include "engine/base/log.h"
#include "station/popup_emer.h"
#include "station/prop.h"
#include "shell/language.h"

tv* tv::gameWithName(const char* movie, int width, int height) { return makeProp<tv>(movie, width, height); }

bool tv::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    loopLabel(movie, "phone_done", "fire_tv", "phone");
    return true;
}

engine::Rect tv::getRect() const { return propRect(this); }

bool tv::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void tv::onEnter() {
    engine::Sprite::onEnter();
    listenAsTap(this, hold, moveCount, kTapMoveLimit, [this] {
        if (isVisible()) callEmergency();
    });
}

// A finger that was already down on the TV when another one opened a floor
// popup must not open a second one over it.
void tv::callEmergency() {
    if (floorPopupShowing()) return;
    popup_emer* popup = popup_emer::create();
    if (!popup) return;
    popup->panelPicture = engine::format("img/f1/pop_03_bg_%d.png", languageIndex());
    popup->show();
}

void tv::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
