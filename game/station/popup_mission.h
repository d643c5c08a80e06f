#pragma once
// The mission chooser the basement's map opens: three mission buttons, the
// picked mission's name and spoken title, a close and a start button. A
// release picks the button under it; start sends the crew to the garage
// with the picked mission. While it is up the map is dead.
//
//   if (popup_mission* chooser = popup_mission::create()) {
//       chooser->selection = 1;
//       chooser->show();
//   }
#include <cstdint>

#include "engine/scene/scene.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class popup_mission : public engine::Layer {
public:
    // Holds its own reference until dismiss() or until its scene goes away.
    static popup_mission* create();

    // Shows the chooser with mission 1 picked.
    void show();
    // Picks mission k (1..3): its button's selected look, its name, missionNo.
    void setContents(int k);
    void callbackStart(engine::Ref* sender);
    void callbackClose(engine::Ref* sender);
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    int32_t selection = 0;  // the mission whose button shows selected, 1..3
    unsigned voiceId = 0;   // the last title voice; 0 before any

    popup_mission() = default;
    ~popup_mission() override;
    bool init() override;
    void onExit() override;

private:
    void released(const engine::Touch* touch);
    // Puts a new sprite of mission k's button, in the look asked, where the
    // old one stood; the field follows it.
    void placeButton(int k, bool selected);

    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* word_ = nullptr;
    engine::Sprite* buttons_[3] = {};  // missions 1, 2, 3; always the ones on the panel
    bool closed_ = false;              // its own reference is already dropped
};
