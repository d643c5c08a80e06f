/*
 * A layer that hangs one rising button on itself while it is built; a tap plays a pop and shows a
 * freshly made promotion board.
 */
#include "parents/shop.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "parents/promo_button.h"
#include "parents/shop_detail.h"
#include "shell/scene_pattern.h"

shop* shop::create() { return engine::createAutoreleased<shop>(); }

bool shop::init() {
    if (!engine::Layer::init()) return false;
    // The helper sets the scale to 1 itself, so 0.8 must be applied to the item it returns;
    // without an item init() still succeeds.
    if (engine::MenuItemImage* item =
            addRisingPromoButton(this, "img/shop/shop_bt02_00.png", [this](engine::Ref* s) { callbackapp(s); }))
        item->setScale(0.8f);
    return true;
}

void shop::onEnter() {
    engine::Layer::onEnter();
    engine::log("shop");
}

void shop::callbackapp(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    if (shop_detail* board = shop_detail::create()) board->show();
}

void shop::onExit() {
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

shop::~shop() { engine::log("shop::~shop()"); }
