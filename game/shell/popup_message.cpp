#include "shell/popup_message.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace {
// Every popup_message alive, so that a delegate that goes away can be
// forgotten by the popups that still point at it.
std::vector<popup_message*>& livePopups() {
    static std::vector<popup_message*> popups;
    return popups;
}
}  // namespace

popup_message_Delegate::~popup_message_Delegate() { popup_message::forgetDelegate(this); }

void popup_message::forgetDelegate(popup_message_Delegate* delegate) {
    for (popup_message* popup : livePopups())
        if (popup->delegate_ == delegate) popup->delegate_ = nullptr;
}

popup_message* popup_message::create() {
    auto* popup = new popup_message();
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    return popup;  // holds its own reference
}

bool popup_message::init() {
    if (!engine::Layer::init()) return false;
    livePopups().push_back(this);
    scene_ = engine::Director::getInstance()->getRunningScene();
    return true;
}

popup_message::popup_message() = default;

popup_message::~popup_message() {
    auto& popups = livePopups();
    popups.erase(std::remove(popups.begin(), popups.end(), this), popups.end());
    engine::log("popup_message::~popup_message()");
}

void popup_message::show() {
    if (scene_) scene_->addChild(this, INT_MAX);
}

void popup_message::dismiss() {
    if (closed_) return;
    closed_ = true;
    removeAllChildren();
    removeFromParent();
    release();
}

void popup_message::onExit() {
    engine::Layer::onExit();
    // Left the stage with its scene, never dismissed: let go of itself, or
    // nothing would ever free it.
    if (!closed_) {
        closed_ = true;
        release();
    }
}

void popup_message::popup_message_onClickOk(engine::Ref*) {
    if (delegate_) delegate_->popup_message_onClickOk(this, index_);
}

void popup_message::popup_message_onClickCancel(engine::Ref*) {
    if (delegate_) delegate_->popup_message_onClickCancel(this, index_);
}
