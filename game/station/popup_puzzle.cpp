/*
 * Shows a puzzle's title panel with a looping movie and, on start, asks the live ground floor to
 * open that puzzle. panelPicture and setIndex() must be set after create(), as init() puts index
 * back to 0, and before show(), which reads both. Start and close both end in dismiss(), which
 * clears isPopupOpen; onExit() does so when the scene leaves first.
 */
#include "station/popup_puzzle.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "mission/mission_frame.h"
#include "engine/ui/menu_item.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/scene_popup.h"
#include "station/f1_main.h"

popup_puzzle* popup_puzzle::create() { return makePopup<popup_puzzle>(); }

bool popup_puzzle::init() {
    if (!engine::Layer::init()) return false;
    index = 0;
    // Made here with a reference of our own, which the destructor releases; show() then places it
    // on the panel.
    startItem = holdImageButton("img/f1/pop_00_bt.png", [this](engine::Ref* s) { popup_puzzle_onClickOk(s); });
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

void popup_puzzle::show() {
    Management::sharedManagement()->isPopupOpen = true;
    addDim(this, 100);
    panel_ = engine::Sprite::create(panelPicture);
    if (panel_) {
        addChild(panel_);
        const engine::Size p = panel_->getContentSize();

        // Puzzle 2's car, or puzzle 1's fireman, looping on the panel.
        if (index == 2)
            movie = addLoopingMovie(panel_, "lwf/fire_pop_01/fire_pop_01.lwf", "popup_02", "car",
                                    engine::Vec2(p.width / 2 - 260, p.height / 2 + 120), 1);
        else
            movie = addLoopingMovie(panel_, "lwf/fire_pop_02/fire_pop_02.lwf", "popup_02", "breath",
                                    engine::Vec2(p.width / 2 - 265, p.height / 2 + 80), 1);
        if (auto* close = addImageButton(panel_, "img/f1/pop_bt_x.png", engine::Vec2(p.width - 30, p.height - 30), 1,
                                         [this](engine::Ref* s) { callbackClose(s); }))
            close->setTag(1);
        // The start button is an invisible touch area over the panel's foot.
        addRaisedButton(panel_, startItem, engine::Vec2(p.width / 2, 70));
        // Opacity 0 goes on the item's parent, which is tested because the button may not have
        // been placed.
        if (startItem && startItem->getParent()) startItem->getParent()->setOpacity(0);
        panel_->setScale(1);
        panel_->setOpacity(255);
        dropIn(panel_);
    }
    presentPopup(this, scene_);
}

void popup_puzzle::popup_puzzle_onClickOk(engine::Ref*) {
    engine::Audio& audio = engine::Audio::get();
    // Stopped before the pop plays, or the pop would be cut off as well.
    audio.stopAllEffects();
    audio.playEffect("snd/sfx/pop_small.wav");
    // With no ground floor live, no puzzle starts and the popup just closes.
    if (f1_main* ground = f1_main::sharedf1_main()) {
        if (index == 1)
            ground->startPuzzle1();
        else
            ground->startPuzzle2();
    }
    // Last, because it may free the popup, and index is read above.
    dismiss();
}

void popup_puzzle::callbackClose(engine::Ref*) {
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    dismiss();
}

void popup_puzzle::dismiss() {
    stopAllActions();
    unscheduleAllCallbacks();
    // closed_ guards the shared flag: a second pass after closing must not clear it for another
    // popup opened since.
    if (!closed_) Management::sharedManagement()->isPopupOpen = false;
    closePopup(this, closed_);
}

// Left up when its scene went (the back key): the alarm must not wait for it.
void popup_puzzle::onExit() {
    if (!closed_) Management::sharedManagement()->isPopupOpen = false;
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

popup_puzzle::~popup_puzzle() {
    if (startItem) startItem->release();
    engine::log("popup_puzzle::~popup_puzzle()");
}
