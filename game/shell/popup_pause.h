#pragma once
// A play / previous / next overlay under a white veil whose buttons report
// to a delegate with the popup's index. It plays no sound and never closes
// itself: its owner calls dismiss().
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made;
// dismiss() removes and frees it. If its scene goes away with the popup
// still up, the popup lets go of itself as it leaves the stage.
//
// Use: create(), setIndex(), setDelegate(), show().
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
class MenuItemImage;
}  // namespace engine

class popup_pause;

// Receives the presses of a popup_pause. A delegate that goes away while a
// popup still points at it is forgotten by that popup (the destructor below
// detaches it), so a late press reaches nobody.
class popup_pause_Delegate {
public:
    virtual void popup_pause_onClickPlay(popup_pause* popup, int index) = 0;
    virtual void popup_pause_onClickPre(popup_pause* popup, int index) = 0;
    virtual void popup_pause_onClickNext(popup_pause* popup, int index) = 0;

protected:
    popup_pause_Delegate() = default;
    popup_pause_Delegate(const popup_pause_Delegate&) = default;
    popup_pause_Delegate& operator=(const popup_pause_Delegate&) = default;
    ~popup_pause_Delegate();
};

class popup_pause : public engine::Layer {
public:
    // Null only if the popup could not be prepared.
    static popup_pause* create();

    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    // Kept, never shown. (The name is spelled so by every caller.)
    void setMesasge(const std::string& message) { message_ = message; }
    void setDelegate(popup_pause_Delegate* delegate) { delegate_ = delegate; }
    popup_pause_Delegate* getDelegate() const { return delegate_; }

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    // The button handlers: pass the press to the delegate, nothing else.
    void popup_pause_onClickPlay(engine::Ref* sender);
    void popup_pause_onClickPre(engine::Ref* sender);
    void popup_pause_onClickNext(engine::Ref* sender);

    // Every live popup that points at `delegate` forgets it. The delegate
    // base calls this when it is destroyed; an owner may call it earlier.
    static void forgetDelegate(popup_pause_Delegate* delegate);

    popup_pause();
    ~popup_pause() override;
    bool init() override;
    void onExit() override;

private:
    int index_ = 0;
    popup_pause_Delegate* delegate_ = nullptr;
    std::string message_;
    // Made when the popup is prepared; held until the popup is destroyed.
    engine::MenuItemImage* playItem_ = nullptr;
    engine::MenuItemImage* preItem_ = nullptr;
    engine::MenuItemImage* nextItem_ = nullptr;
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* picture_ = nullptr;
    bool closed_ = false;             // its own reference is already dropped
};
