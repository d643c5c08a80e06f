/*
 * Shows a text with OK and Cancel and passes each press, with the popup's index, to a delegate.
 * init() makes the buttons and enters the popup in a list of live popups, show() puts them on the
 * panel, and the destructor takes the popup off the list. Through that list a delegate being
 * destroyed clears itself from the popups that point at it, so a later press finds null.
 */
#include "shell/popup_message.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "engine/graphics/label.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/menu_item.h"
#include "shell/language.h"
#include "shell/scene_popup.h"

namespace {
// Every popup_message alive, so that a delegate that goes away can be
// forgotten by the popups that still point at it.
std::vector<popup_message*>& livePopups() {
    // Built on first use, so it is ready whatever order the files are initialised in. The pointers
    // own nothing.
    static std::vector<popup_message*> popups;
    return popups;
}
}  // namespace

// The derived part of the delegate is already gone here; only its address is used, for comparing.
popup_message_Delegate::~popup_message_Delegate() { popup_message::forgetDelegate(this); }

void popup_message::forgetDelegate(popup_message_Delegate* delegate) {
    // Goes through the whole list, as one delegate may serve several popups: if two of three point
    // at it, those two are cleared and the third keeps its own.
    for (popup_message* popup : livePopups())
        if (popup->delegate_ == delegate) popup->delegate_ = nullptr;
}

popup_message* popup_message::create() { return makePopup<popup_message>(); }

popup_message::popup_message() = default;

bool popup_message::init() {
    if (!engine::Layer::init()) return false;
    livePopups().push_back(this);

    // Chinese has no pressed pictures of its own; every other language but
    // Korean shows the English ones.
    std::string okNormal, okPressed, noNormal, noPressed;
    int lang = languageIndex();
    if (lang == 2) {
        okNormal = okPressed = "img/popup/popup_bt_ok01_2.png";
        noNormal = noPressed = "img/popup/popup_bt_no01_2.png";
    } else {
        // Index 1 gives popup_bt_ok01_1.png and popup_bt_ok02_1.png; index 0, 3 or higher gives
        // the same names ending in 0.
        int n = lang == 1 ? 1 : 0;
        okNormal = engine::format("img/popup/popup_bt_ok01_%d.png", n);
        okPressed = engine::format("img/popup/popup_bt_ok02_%d.png", n);
        noNormal = engine::format("img/popup/popup_bt_no01_%d.png", n);
        noPressed = engine::format("img/popup/popup_bt_no02_%d.png", n);
    }
    okItem_ = engine::MenuItemImage::create(okNormal, okPressed,
                                            [this](engine::Ref* sender) { popup_message_onClickOk(sender); });
    cancelItem_ = engine::MenuItemImage::create(
        noNormal, noPressed, [this](engine::Ref* sender) { popup_message_onClickCancel(sender); });
    if (okItem_) okItem_->retain();
    if (cancelItem_) cancelItem_->retain();

    scene_ = runningScene();
    listenClaimingEveryTouch(this);
    return true;
}

popup_message::~popup_message() {
    auto& popups = livePopups();
    // The popup must leave the list before its memory goes, or forgetDelegate() would read a dead
    // one. If init() failed before listing it, this removes nothing.
    popups.erase(std::remove(popups.begin(), popups.end(), this), popups.end());
    if (okItem_) okItem_->release();
    if (cancelItem_) cancelItem_->release();
    engine::log("popup_message::~popup_message()");
}

void popup_message::show() {
    addDim(this, 150);

    panel_ = engine::Sprite::create("img/popup/popup_bg.png");
    if (!panel_) {
        presentPopup(this, scene_);
        return;
    }
    addChild(panel_);
    engine::Size p = panel_->getContentSize();

    if (hasMessage_) {
        label_ = engine::Label::createWithTTF(message_, "fonts/HYKANB.TTF", 35, messageBox(panel_),
                                              engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        placeMessage(panel_, label_, 50, engine::Color4B(102, 102, 102, 255));
    }

    // The buttons stand 150 to either side of the middle: on a panel 700 wide, OK is at x 200 and
    // Cancel at x 500.
    addRaisedButton(panel_, okItem_, engine::Vec2(p.width / 2 - 150, 80));
    addRaisedButton(panel_, cancelItem_, engine::Vec2(p.width / 2 + 150, 80));

    scaleIn(panel_);
    presentPopup(this, scene_);
}

void popup_message::dismiss() { closePopup(this, closed_); }

void popup_message::onExit() {
    engine::Layer::onExit();
    popupLeftStage(this, closed_);
}

// Neither press plays a sound or closes the popup: the delegate decides.
// It may dismiss the popup, so nothing here touches it afterwards.
void popup_message::popup_message_onClickOk(engine::Ref*) {
    // With no delegate the press does nothing and the popup stays up.
    if (delegate_) delegate_->popup_message_onClickOk(this, index_);
}

void popup_message::popup_message_onClickCancel(engine::Ref*) {
    if (delegate_) delegate_->popup_message_onClickCancel(this, index_);
}
