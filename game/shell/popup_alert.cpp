/*
 * Builds a modal message in two stages. init makes the button, remembers the running scene and
 * starts claiming touches; show builds the dim, panel, text and button, then presents the result
 * on that scene. Closing by the button and leaving with the scene both go through closed_, so the
 * popup's own reference is dropped once.
 */
#include "shell/popup_alert.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/menu_item.h"
#include "shell/scene_popup.h"

namespace {
const engine::Color4B kTextColour(77, 54, 9, 255);
}  // namespace

popup_alert* popup_alert::create() { return makePopup<popup_alert>(); }

bool popup_alert::init() {
    if (!engine::Layer::init()) return false;
    okItem_ =
        holdImageButton("img/popup/btn_green_big.png", [this](engine::Ref* sender) { popup_alert_onClickOk(sender); });
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

popup_alert::~popup_alert() {
    if (okItem_) okItem_->release();
    engine::log("popup_alert::~popup_alert()");
}

void popup_alert::show() {
    addDim(this, 100);

    panel_ = engine::Sprite::create("img/popup/popup_big.png");
    if (!panel_) {
        presentPopup(this, scene_);
        return;
    }
    addChild(panel_);
    engine::Size p = panel_->getContentSize();

    // Tests whether a text was set, not whether it is empty: an empty one still gets a label.
    if (hasMessage_) {
        label_ = engine::Label::createWithSystemFont(message_, "Arial", 30, messageBox(panel_),
                                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        placeMessage(panel_, label_, 0, kTextColour);
    }

    if (okItem_) {
        addRaisedButton(panel_, okItem_, engine::Vec2(p.width / 2, 60));
        // The button's word ("OK") lies on the picture, at its centre.
        if (auto* word = engine::Label::createWithSystemFont("확인", "Arial", 30)) {
            // The word is the button's child, so it is placed in button coordinates: on a 200 by
            // 80 picture it sits at (100, 40).
            engine::Size b = okItem_->getContentSize();
            word->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            word->setPosition(b.width / 2, b.height / 2);
            word->setTextColor(kTextColour);
            okItem_->addChild(word);
        }
    }

    // Scales the panel with its text and button; the dim is a child of the popup and keeps its
    // size.
    scaleIn(panel_);
    presentPopup(this, scene_);
}

void popup_alert::popup_alert_onClickOk(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    dismiss();  // frees the popup: nothing after this
}

void popup_alert::dismiss() { closePopup(this, closed_); }

void popup_alert::onExit() {
    engine::Layer::onExit();
    // Comes last, since the popup may let go of itself here.
    popupLeftStage(this, closed_);
}
