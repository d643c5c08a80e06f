#pragma once
// The emergency call: the popup the alarm TV opens on either floor. It draws
// the mission that has come in (1..3, into Management's missionNo) and
// shows it; OK ends the live floor's alarm and sends the crew to the garage,
// cancel only ends the alarm (which the floor re-arms). Made and shown as
// the TV does it:
//
//   popup_emer* popup = popup_emer::create();
//   popup->panelPicture = engine::format("img/f1/pop_03_bg_%d.png", languageIndex());
//   popup->show();
//
// The buttons end the alarm through f1_main::hideSiren() when the ground
// floor is live, else through f2_main::hideSiren() when the upper floor is.
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

// A floor popup is up: the puzzle popup or the trophy detail (isPopupOpen),
// or an emergency call. A tap that ends while one shows opens no other.
bool floorPopupShowing();

class popup_emer : public engine::Layer {
public:
    // Holds its own reference until dismiss() or until its scene goes away.
    static popup_emer* create();
    // True from show() until the popup is dismissed or leaves with its scene.
    static bool isShowing();

    std::string panelPicture;  // set before show()

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    void callbackOk(engine::Ref* sender);
    void callbackCancel(engine::Ref* sender);

    popup_emer() = default;
    ~popup_emer() override;
    bool init() override;
    void onExit() override;

private:
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    bool closed_ = false;             // its own reference is already dropped
};
