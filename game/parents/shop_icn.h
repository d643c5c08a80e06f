#pragma once
// The corner promotion widget for the maker's apps: its icon, one of ten
// drawn when it is built, opens the promotion board.
//
// A full-screen layer at the origin; 1 s after it enters the stage its icon
// rises from below the bottom edge and comes to rest at (W - 90, 90). It
// consults no busy flag: on a title it works while the parents area is down.
#include "engine/scene/scene.h"

namespace engine {
class Ref;
}  // namespace engine

class shop_icn : public engine::Layer {
public:
    // Null only when the layer base could not be set up.
    static shop_icn* create();

    void callbackapp(engine::Ref* sender);

    shop_icn() = default;
    ~shop_icn() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
