/*
 * Shows one picture on a panel with a close button, over a dim. init() prepares the button and
 * remembers the running scene, show() builds the panel from num, and a press ends in dismiss().
 * dismiss() and onExit() share closed_, since a popup can end by either road.
 */
#include "shell/popup_applink.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/menu_item.h"
#include "shell/language.h"
#include "shell/scene_popup.h"

popup_applink* popup_applink::create() { return makePopup<popup_applink>(); }

bool popup_applink::init() {
    if (!engine::Layer::init()) return false;
    closeItem_ = holdImageButton("img/popup/parents02_pop_bt01.png",
                                 [this](engine::Ref* sender) { popup_datepicker_onClickCancel(sender); });
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

popup_applink::~popup_applink() {
    // Balances the hold taken in init(), whether or not show() ever put the button on a panel.
    if (closeItem_) closeItem_->release();
    engine::log("popup_applink::~popup_applink()");
}

void popup_applink::show() {
    addDim(this, 150);

    panel_ = engine::Sprite::create("img/popup/parents02_pop_bg.png");
    if (!panel_) {
        presentPopup(this, scene_);
        return;
    }
    addChild(panel_);
    engine::Size p = panel_->getContentSize();

    // The picture number first, the language second.
    if (auto* picture = engine::Sprite::create(
            engine::format("img/popup/parents02_pop_img0%d_%d.png", num, languageIndex()))) {
        // The 0 in the name is fixed, not padding: num 3 in language 1 reads
        // parents02_pop_img03_1.png, num 12 would read img012_1.png. Without the picture the panel
        // still gets its button.
        picture->setPosition(p.width / 2, p.height / 2);
        panel_->addChild(picture);
    }

    addRaisedButton(panel_, closeItem_, engine::Vec2(p.width - 70, p.height - 57));

    scaleIn(panel_, 0.2f);  // this panel comes in quicker
    presentPopup(this, scene_);
}

void popup_applink::popup_datepicker_onClickCancel(engine::Ref*) {
    dismiss();  // frees the popup: nothing after this
}

void popup_applink::dismiss() {
    // Tested before the sound, so a popup already closed does not pop again.
    if (closed_) return;
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    closePopup(this, closed_);
}

void popup_applink::onExit() {
    // The base class finishes first, because the next call may free the popup.
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}
