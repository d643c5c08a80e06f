/*
 * Shows a message on a panel and takes it down again after 1.2 seconds. init() remembers the scene
 * and claims the touches; show() builds the panel, presents the popup and starts the delayed
 * dismiss(). The text is read once, in show(), so it has to be set before that.
 */
#include "shell/popup_auto.h"

#include "engine/base/log.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "shell/scene_pattern.h"
#include "shell/scene_popup.h"


popup_auto* popup_auto::create() { return makePopup<popup_auto>(); }

bool popup_auto::init() {
    if (!engine::Layer::init()) return false;
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

popup_auto::~popup_auto() { engine::log("popup_auto::~popup_auto()"); }

void popup_auto::show() {
    addDim(this, 100);

    panel_ = engine::Sprite::create("img/popup/popup_bg.png");
    if (panel_) {
        addChild(panel_);
        // Asks whether a message was set, not whether it has any text: an empty string still makes
        // a label.
        if (hasMessage_) {
            label_ = engine::Label::createWithSystemFont(message_, "Arial", 31, messageBox(panel_),
                                                         engine::TextHAlignment::CENTER,
                                                         engine::TextVAlignment::CENTER);
            placeMessage(panel_, label_, 0, engine::Color4B(77, 54, 9, 255));
        }
        scaleIn(panel_);
    }
    // Reached with or without the panel picture, so the timed end below runs in both cases.
    presentPopup(this, scene_);

    // The popup frees itself from the call; one that leaves the stage first
    // loses the call with its other actions.
    runAfter(this, 1.2f, [this] { dismiss(); });
}

void popup_auto::dismiss() { closePopup(this, closed_); }

void popup_auto::onExit() {
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}
