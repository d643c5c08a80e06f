/*
 * Shows one of five app icons at random and turns a tap on it into a gate for that same app. The
 * number drawn in init() names the picture and is later handed to the gate, so the two agree.
 */
#include "parents/moreapps.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "parents/popup_apps.h"
#include "parents/promo_button.h"
#include "shell/Management.h"
#include "shell/index_page.h"
#include "shell/scene_pattern.h"

moreapps* moreapps::create() { return engine::createAutoreleased<moreapps>(); }

bool moreapps::init() {
    if (!engine::Layer::init()) return false;
    // rand() % 5 gives 0 to 4, so a remainder of 4 shows icon_5.png.
    iconNumber = std::rand() % 5 + 1;
    const std::string icon = engine::format("img/moreapps/icon_%d.png", iconNumber);
    if (engine::MenuItemImage* item = addRisingPromoButton(this, icon, [this](engine::Ref* s) { callbackapp(s); }))
        item->setScale(0.9f);
    return true;
}

void moreapps::callbackapp(engine::Ref*) {
    // With no title alive there is no busy flag to respect, and the tap goes on.
    if (index_page* title = index_page::sharedindex_page(); title && title->isBusy) return;
    if (engine::Settings::get().getBool("ChinaMarket")) {
        Management::sharedManagement()->moreApps(0);
        return;
    }
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    if (popup_apps* gate = popup_apps::create()) {
        gate->setIndex(iconNumber);
        gate->show();
    }
}

void moreapps::onExit() {
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

moreapps::~moreapps() { engine::log("moreapps::~moreapps()"); }
