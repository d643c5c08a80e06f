#pragma once
// The promoted-app picture: a modal popup that drops a large picture of the
// maker's other app onto the screen. Every touch but one on its close
// button asks the host to open that app's store page; the popup stays up
// until its close button is pressed.
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made;
// dismiss() removes and frees it. If its scene goes away with the picture
// still up, the popup lets go of itself as it leaves the stage.
#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
class Touch;
class Event;
}  // namespace engine

class dabble_detail : public engine::Layer {
public:
    // Null only if the popup could not be prepared. Call show() next.
    static dabble_detail* create();

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    void dabble_detail_onClose(engine::Ref* sender);

    dabble_detail() = default;
    ~dabble_detail() override;
    bool init() override;
    void onExit() override;

private:
    void onTouchEnded(engine::Touch*, engine::Event*);

    engine::Scene* scene = nullptr;     // remembered, not owned
    engine::Sprite* picture = nullptr;  // our child once shown
    bool closed = false;                // its own reference is already dropped
};
