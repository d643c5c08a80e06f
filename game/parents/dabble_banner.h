#pragma once
// The corner promotion widget for the maker's other app: its icon opens
// the full-screen picture of that app.
//
// A full-screen layer at the origin; 1 s after it enters the stage its icon
// rises from below the bottom edge and comes to rest at (W - 90, 90). It
// consults no busy flag: on a title it works while the parents area is down.
#include "engine/scene/scene.h"

namespace engine {
class Ref;
}  // namespace engine

class dabble_banner : public engine::Layer {
public:
    // Null only when the layer base could not be set up.
    static dabble_banner* create();

    void callbackapp(engine::Ref* sender);

    dabble_banner() = default;
    ~dabble_banner() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
