/*
 * Shows a promotion icon that rises into the corner and opens a full-screen picture when pressed.
 * The layer holds no state of its own: each press makes a fresh popup and leaves the rest to it.
 */
#include "parents/dabble_banner.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "parents/dabble_detail.h"
#include "parents/promo_button.h"
#include "shell/scene_pattern.h"

dabble_banner* dabble_banner::create() { return engine::createAutoreleased<dabble_banner>(); }

bool dabble_banner::init() {
    if (!engine::Layer::init()) return false;
    addRisingPromoButton(this, "img/moreapps/icon_1.png", [this](engine::Ref* s) { callbackapp(s); });
    return true;
}

void dabble_banner::onEnter() {
    engine::Layer::onEnter();
    engine::log("dabble_banner");
}

void dabble_banner::callbackapp(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    // No pointer is kept, because the popup either presents itself or dismisses itself inside
    // show.
    if (dabble_detail* picture = dabble_detail::create()) picture->show();
}

void dabble_banner::onExit() {
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

dabble_banner::~dabble_banner() { engine::log("dabble_banner::~dabble_banner()"); }
