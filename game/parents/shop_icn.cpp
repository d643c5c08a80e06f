/*
 * Puts one randomly drawn app icon on a layer as a rising button; whichever icon it is, a tap
 * opens the same promotion board.
 */
#include "parents/shop_icn.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "parents/promo_button.h"
#include "parents/shop_detail.h"
#include "shell/scene_pattern.h"

shop_icn* shop_icn::create() { return engine::createAutoreleased<shop_icn>(); }

bool shop_icn::init() {
    if (!engine::Layer::init()) return false;
    // The remainder is 0 to 9, so adding 1 gives icon_1 to icon_10. The draw is made once, so the
    // icon stays the same for the widget's whole life.
    const std::string icon = engine::format("img/moreapps/icon_%d.png", std::rand() % 10 + 1);
    addRisingPromoButton(this, icon, [this](engine::Ref* s) { callbackapp(s); });
    return true;
}

void shop_icn::onEnter() {
    engine::Layer::onEnter();
    engine::log("shop_icn");
}

void shop_icn::callbackapp(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    if (shop_detail* board = shop_detail::create()) board->show();
}

void shop_icn::onExit() {
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

shop_icn::~shop_icn() { engine::log("shop_icn::~shop_icn()"); }
