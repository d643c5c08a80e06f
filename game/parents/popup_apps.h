#pragma once
// The multiplication gate before the host's more-apps page for one app: the
// right product of two numbers from 2 to 9 asks the host to open the page
// of app `index`; a wrong pick, or a touch lifted outside the card, closes
// the gate and asks for nothing.
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made;
// dismiss() removes and frees it. If its scene goes away with the gate
// still up, the gate lets go of itself as it leaves the stage.
#include "engine/scene/scene.h"
#include "parents/popup_gate.h"

namespace engine {
class Ref;
class Sprite;
class Touch;
class Event;
}  // namespace engine

class popup_apps : public engine::Layer {
public:
    // Null only if the popup could not be prepared. Call show() next.
    static popup_apps* create();

    // The app number the host is asked to open.
    void setIndex(int index) { this->index = index; }
    int index = 0;

    void show();
    // Closes and frees the gate; nothing may touch it afterwards.
    void dismiss();

    void popup_apps_onClickOk(engine::Ref* sender);

    popup_apps() = default;
    ~popup_apps() override = default;
    bool init() override;
    void onExit() override;

private:
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Scene* scene = nullptr;        // remembered, not owned
    engine::Sprite* background = nullptr;  // our child once shown
    MultiplicationQuestion question;
    bool closed = false;  // its own reference is already dropped
};
