#pragma once
// The two-button confirmation popup (a text with OK and Cancel) whose
// buttons report to a delegate with the popup's index.
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made;
// dismiss() removes and frees it. If its scene goes away with the popup
// still up, the popup lets go of itself as it leaves the stage.
//
// Use: create(), setIndex(), setMesasge(), setDelegate(), show(); the
// delegate plays its own sound and calls dismiss().
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
class Label;
class MenuItemImage;
class EventListenerTouchOneByOne;
}  // namespace engine

class popup_message;

// Receives the presses of a popup_message. A delegate that goes away while
// a popup still points at it is forgotten by that popup (the destructor
// below detaches it), so a late press reaches nobody.
class popup_message_Delegate {
public:
    virtual void popup_message_onClickOk(popup_message* popup, int index) = 0;
    virtual void popup_message_onClickCancel(popup_message* popup, int index) = 0;

protected:
    popup_message_Delegate() = default;
    popup_message_Delegate(const popup_message_Delegate&) = default;
    popup_message_Delegate& operator=(const popup_message_Delegate&) = default;
    ~popup_message_Delegate();
};

class popup_message : public engine::Layer {
public:
    // Null only if the popup could not be prepared.
    static popup_message* create();

    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    // (The name is spelled so by every caller.)
    void setMesasge(const std::string& message) { message_ = message; hasMessage_ = true; }
    void setDelegate(popup_message_Delegate* delegate) { delegate_ = delegate; }
    popup_message_Delegate* getDelegate() const { return delegate_; }

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    // The button handlers: pass the press to the delegate, nothing else.
    void popup_message_onClickOk(engine::Ref* sender);
    void popup_message_onClickCancel(engine::Ref* sender);

    // Every live popup that points at `delegate` forgets it. The delegate
    // base calls this when it is destroyed; a scene may call it earlier,
    // when it leaves the stage.
    static void forgetDelegate(popup_message_Delegate* delegate);

    popup_message();
    ~popup_message() override;
    bool init() override;
    void onExit() override;

private:
    int index_ = 0;
    popup_message_Delegate* delegate_ = nullptr;
    std::string message_;
    bool hasMessage_ = false;
    engine::Label* label_ = nullptr;
    // Made when the popup is prepared; the popup holds a reference to each
    // until it is destroyed, as they wait for show() to put them on the panel.
    engine::MenuItemImage* okItem_ = nullptr;
    engine::MenuItemImage* cancelItem_ = nullptr;
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    bool closed_ = false;             // its own reference is already dropped
};
