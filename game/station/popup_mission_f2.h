#pragma once
// The trophy detail: a lit trophy's picture, with its text in the current
// language, drops in over a dim; its close button takes it away. While it
// is up the floors' alarm waits.
//
//   popup_mission_f2* popup = popup_mission_f2::create();
//   popup->trophyNumber = 3;
//   popup->show();
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Sprite;
}  // namespace engine

class popup_mission_f2 : public engine::Layer {
public:
    // Holds its own reference until dismiss() or until its scene goes away.
    static popup_mission_f2* create();

    void show();
    void callbackClose(engine::Ref* sender);
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    int trophyNumber = 0;  // 1..8, set by the creator before show()

    popup_mission_f2() = default;
    ~popup_mission_f2() override;
    bool init() override;
    void onExit() override;

private:
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    bool closed_ = false;             // its own reference is already dropped
};
