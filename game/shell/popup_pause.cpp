/*
 * Shows a picture and a row of three buttons under a white veil and passes each press, with the
 * popup's index, to a delegate. init() makes the buttons and lists the popup as alive, show()
 * places them, and the destructor unlists the popup and lets the buttons go. The list is how a
 * delegate being destroyed gets its pointer cleared in the popups that still hold it.
 */
#include "shell/popup_pause.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/menu_item.h"
#include "shell/language.h"
#include "shell/scene_popup.h"

namespace {
// Every popup_pause alive, so that a delegate that goes away can be
// forgotten by the popups that still point at it.
std::vector<popup_pause*>& livePopups() {
    static std::vector<popup_pause*> popups;
    return popups;
}
}  // namespace

popup_pause_Delegate::~popup_pause_Delegate() { popup_pause::forgetDelegate(this); }

void popup_pause::forgetDelegate(popup_pause_Delegate* delegate) {
    // Popups with another delegate keep it. The list itself does not change here, so the loop is
    // not disturbed.
    for (popup_pause* popup : livePopups())
        if (popup->delegate_ == delegate) popup->delegate_ = nullptr;
}

popup_pause* popup_pause::create() { return makePopup<popup_pause>(); }

popup_pause::popup_pause() = default;

bool popup_pause::init() {
    if (!engine::Layer::init()) return false;
    // Listed only once the base layer is ready, and before show(), so a delegate set early can
    // already be forgotten.
    livePopups().push_back(this);
    playItem_ = holdImageButton("img/btn/sleep_story_pause_02.png",
                                [this](engine::Ref* sender) { popup_pause_onClickPlay(sender); });
    preItem_ = holdImageButton("img/btn/sleep_story_pause_01.png",
                               [this](engine::Ref* sender) { popup_pause_onClickPre(sender); });
    nextItem_ = holdImageButton("img/btn/sleep_story_pause_03.png",
                                [this](engine::Ref* sender) { popup_pause_onClickNext(sender); });
    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

popup_pause::~popup_pause() {
    auto& popups = livePopups();
    // Has to happen before the memory goes, as forgetDelegate() reads every popup in the list.
    popups.erase(std::remove(popups.begin(), popups.end(), this), popups.end());
    // The buttons were held from init() on, even if show() never ran; one that could not be made
    // is null and is passed over.
    for (engine::MenuItemImage* item : {playItem_, preItem_, nextItem_})
        if (item) item->release();
    engine::log("popup_pause::~popup_pause()");
}

void popup_pause::show() {
    addDim(this, 100, engine::Color3B::white());

    engine::Size win = engine::Director::getInstance()->getWinSize();
    picture_ = engine::Sprite::create(engine::format("img/btn/sleep_bt_pause_%d.png", languageIndex()));
    // The buttons below go on the layer, not on this picture, so they appear even when it is
    // missing.
    if (picture_) {
        picture_->setPosition(win.width / 2, win.height / 2 + 120);
        addChild(picture_);
    }

    // Everything is placed from the middle of the window: at 1280 by 720 the picture is at (640,
    // 480) and the buttons are at height 320, with previous at x 440, play at 640 and next at 840.
    const float buttonY = win.height / 2 - 40;
    addRaisedButton(this, playItem_, engine::Vec2(win.width / 2, buttonY));
    addRaisedButton(this, preItem_, engine::Vec2(win.width / 2 - 200, buttonY));
    addRaisedButton(this, nextItem_, engine::Vec2(win.width / 2 + 200, buttonY));

    presentPopup(this, scene_);
}

void popup_pause::dismiss() { closePopup(this, closed_); }

void popup_pause::onExit() {
    // The base class must finish leaving before popupLeftStage(), after which the popup may be
    // gone.
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

// The delegate may dismiss the popup, so nothing here touches it afterwards.
void popup_pause::popup_pause_onClickPlay(engine::Ref*) {
    // delegate_ is read at the moment of the press, so one set or forgotten after show() counts;
    // with none, the press is dropped.
    if (delegate_) delegate_->popup_pause_onClickPlay(this, index_);
}

void popup_pause::popup_pause_onClickPre(engine::Ref*) {
    if (delegate_) delegate_->popup_pause_onClickPre(this, index_);
}

void popup_pause::popup_pause_onClickNext(engine::Ref*) {
    if (delegate_) delegate_->popup_pause_onClickNext(this, index_);
}
