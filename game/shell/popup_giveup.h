#pragma once
// The give-up popup of the mission games: a board with a pulsing yes and
// no. Yes leaves the mission for the ground floor; no closes the popup and
// the game goes on beneath it (nothing is paused, only touches are held
// back). Made and shown in one step:
//   if (auto* popup = popup_giveup::create()) popup->show();
#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

class popup_giveup : public engine::Layer {
public:
    // Holds its own reference until dismiss() or until its scene goes away.
    static popup_giveup* create();

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    void callbackClose(engine::Ref* sender);  // yes
    void callbackStart(engine::Ref* sender);  // no

    popup_giveup() = default;
    ~popup_giveup() override;
    bool init() override;
    void onExit() override;

private:
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* board_ = nullptr;
    bool closed_ = false;             // its own reference is already dropped
};
