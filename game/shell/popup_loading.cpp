/*
 * Covers the screen with a dim and a spinner until the owner calls dismiss(). show() makes and
 * starts the spinner, dismiss() stops and removes it before closing the popup.
 */
#include "shell/popup_loading.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "shell/ActivityIndicator.h"
#include "shell/scene_popup.h"

popup_loading* popup_loading::create() { return makePopup<popup_loading>(); }

bool popup_loading::init() {
    if (!engine::Layer::init()) return false;
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

void popup_loading::show() {
    addDim(this, 150);
    spinner_ = ActivityIndicator::create();
    // Without a spinner the dim still goes up and touches are still held back.
    if (spinner_) {
        engine::Size win = engine::Director::getInstance()->getWinSize();
        spinner_->setPosition(win.width / 2, win.height / 2);
        addChild(spinner_, 100);
        spinner_->startAnimating();
    }
    presentPopup(this, scene_);
}

void popup_loading::dismiss() {
    engine::log("popup_loading::dismiss()");
    if (spinner_) {
        spinner_->stopAnimating();
        removeChild(spinner_);
        // getSpinner() hands this pointer out, so it is cleared once the child is removed; a null
        // here also lets dismiss() skip the block.
        spinner_ = nullptr;
    }
    closePopup(this, closed_);
}

void popup_loading::onExit() {
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

popup_loading::~popup_loading() { engine::log("popup_loading::~popup_loading()"); }
