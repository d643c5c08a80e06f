#pragma once
// The swipe gate before the parents area or the maker's app list: two
// fingers must go down together and the first must travel more than 120
// points in the drawn direction (up or down). A lift before that closes the
// gate and opens nothing, so a one-finger tap never passes.
//
// It lets every touch through to the screen below (the titles keep still
// while it is up, as it sets their busy flag).
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made;
// dismiss() removes and frees it. If its scene goes away with the gate
// still up, the gate lets go of itself as it leaves the stage.
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class Sprite;
class Touch;
class Event;
}  // namespace engine

class popup_guesture : public engine::Layer {
public:
    // Null only if the popup could not be prepared. Call show() next.
    static popup_guesture* create();

    // 1 the parents area, 2 the maker's app list.
    void setIndex(int index) { this->index = index; }

    void show();
    // Clears the modal flag, then closes and frees the gate; nothing may
    // touch it afterwards.
    void dismiss();

    popup_guesture() = default;
    ~popup_guesture() override;
    bool init() override;
    void onExit() override;

private:
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void pass();

    engine::Scene* scene = nullptr;        // remembered, not owned
    engine::Sprite* background = nullptr;  // our child once shown
    int direction = 1;                     // 1 up, 2 down
    int touchState = 0;                    // 2 once two fingers went down together
    // The two fingers of that start, by id: the touches themselves may be
    // gone by the time we look again.
    int touchIds[2] = {-1, -1};
    engine::Vec2 startPoints[2];
    int index = 0;
    bool closed = false;  // its own reference is already dropped
};
