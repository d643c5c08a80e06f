#pragma once
// The title's more-apps button: a full-screen layer with one button in the
// top right corner that opens the store's more-apps page. It keeps still
// while a title has its parents area down.
#include "engine/scene/scene.h"

namespace engine {
class Ref;
}  // namespace engine

class apps_layer : public engine::Layer {
public:
    // Null only when the layer base could not be set up.
    static apps_layer* create();
    // The live layer, or null while none is on a title.
    static apps_layer* sharedapps_layer();

    void callBackopen(engine::Ref* sender);

    apps_layer() = default;
    ~apps_layer() override;
    bool init() override;
    void onExit() override;
};
