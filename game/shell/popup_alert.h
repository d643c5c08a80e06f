#pragma once
// A one-button message: a text on a panel with an OK button that closes it.
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made; OK (or
// dismiss()) removes and frees it. If its scene goes away with the popup
// still up, the popup lets go of itself as it leaves the stage.
//
// Use: create(), setIndex(), setMesasge(), show().
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
class Label;
class MenuItemImage;
}  // namespace engine

class popup_alert : public engine::Layer {
public:
    // Null only if the popup could not be prepared.
    static popup_alert* create();

    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    // (The name is spelled so by every caller.)
    void setMesasge(const std::string& message) { message_ = message; hasMessage_ = true; }

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    // OK: a pop, then the popup closes.
    void popup_alert_onClickOk(engine::Ref* sender);

    popup_alert() = default;
    ~popup_alert() override;
    bool init() override;
    void onExit() override;

private:
    int index_ = 0;
    std::string message_;
    bool hasMessage_ = false;
    engine::Label* label_ = nullptr;
    // Made when the popup is prepared; held until the popup is destroyed,
    // as it waits for show() to put it on the panel.
    engine::MenuItemImage* okItem_ = nullptr;
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    bool closed_ = false;             // its own reference is already dropped
};
