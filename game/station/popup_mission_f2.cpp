/*
 * Shows one trophy's picture over a dim and holds isPopupOpen set while it is up. The creator sets
 * trophyNumber between create() and show(), since init() resets it to 0 and show() builds the
 * picture's name from it. The flag is cleared by dismiss() after the close button, or by onExit()
 * when the scene goes first.
 */
#include "station/popup_mission_f2.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/language.h"
#include "shell/scene_popup.h"

popup_mission_f2* popup_mission_f2::create() { return makePopup<popup_mission_f2>(); }

bool popup_mission_f2::init() {
    if (!engine::Layer::init()) return false;
    trophyNumber = 0;
    scene_ = runningScene();
    // Claims touches so that the floor below gets none while the popup is up.
    listenClaimingEveryTouch(this);
    return true;
}

void popup_mission_f2::show() {
    Management::sharedManagement()->isPopupOpen = true;
    addDim(this, 100);
    // The language at the moment it opens.
    panel_ = engine::Sprite::create(
        engine::format("img/f2/fire_f2_trophy0%d_%d.png", trophyNumber, languageIndex()));
    if (panel_) {
        addChild(panel_);
        const engine::Size p = panel_->getContentSize();
        if (auto* close = addImageButton(panel_, "img/f1/pop_bt_x.png", engine::Vec2(p.width - 30, p.height - 30),
                                         1, [this](engine::Ref* sender) { callbackClose(sender); }))
            close->setTag(1);
        panel_->setScale(1);
        panel_->setOpacity(255);
        dropIn(panel_);
    }
    presentPopup(this, scene_);
}

void popup_mission_f2::callbackClose(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    dismiss();
}

void popup_mission_f2::dismiss() {
    Management::sharedManagement()->isPopupOpen = false;
    closePopup(this, closed_);
}

// Gone with its scene (the back key left the floor): the alarm must not wait
// for a popup nobody can close.
void popup_mission_f2::onExit() {
    engine::Layer::onExit();
    // A popup already dismissed has cleared the flag itself, and by now another popup may have set
    // it again, so it is left alone then.
    if (!closed_) Management::sharedManagement()->isPopupOpen = false;
    popupLeftStage(this, closed_);
}

popup_mission_f2::~popup_mission_f2() { engine::log("popup_mission_f2::~popup_mission_f2()"); }
