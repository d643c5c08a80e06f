/*
 * Lays a multiplication question over a scene and asks Management for one app's page when the
 * right answer is picked. init() remembers the scene and show() builds the card; a pick, a lift
 * outside or a missing scene all end in dismiss(). That and onExit() share the closed flag, which
 * tells whether the popup's own reference is already dropped.
 */
#include "parents/popup_apps.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/scene_popup.h"

popup_apps* popup_apps::create() { return makePopup<popup_apps>(); }

bool popup_apps::init() {
    if (!engine::Layer::init()) return false;
    scene = runningScene();
    engine::EventListenerTouchOneByOne* listener = listenClaimingEveryTouch(this);
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    return true;
}

void popup_apps::show() {
    if (!scene) {
        // Nowhere to show it: nothing else will ever free it.
        dismiss();
        return;
    }

    addDim(this, 180, engine::Color3B::black(), 1);

    const int language = languageIndex();
    background = engine::Sprite::create(engine::format("img/moreapps/parents_pop_bg_%d.png", language));
    if (background) {
        addChild(background, 5);
        // Kept because the click handler needs the product to compare with.
        question = addMultiplicationQuestion(background, [this](engine::Ref* s) { popup_apps_onClickOk(s); });
        scaleIn(background);
    }

    presentPopup(this, scene);
}

void popup_apps::popup_apps_onClickOk(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    // Answers carry their number as tag: for 6 X 7 only the one tagged 42 passes.
    if (item && item->getTag() == question.product()) {
        engine::log("right");
        Management::sharedManagement()->moreApps(index);
    }
    dismiss();  // frees the gate: last
}

void popup_apps::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // Without a card picture liftedOutside() returns true, so a lift anywhere closes the gate.
    if (liftedOutside(this, background, touch)) dismiss();
}

void popup_apps::dismiss() {
    background = nullptr;
    closePopup(this, closed);
}

void popup_apps::onExit() {
    engine::Layer::onExit();
    // Left the stage with its scene, never dismissed: let go of itself, or
    // nothing would ever free it.
    popupLeftStage(this, closed);
}
