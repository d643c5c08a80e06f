#pragma once
// A corner shop button: like the promotion widgets it rises into the
// bottom right corner 1 s after it enters the stage; a tap opens the
// promotion board.
#include "engine/scene/scene.h"

namespace engine {
class Ref;
}  // namespace engine

class shop : public engine::Layer {
public:
    // Null only when the layer base could not be set up.
    static shop* create();

    void callbackapp(engine::Ref* sender);

    shop() = default;
    ~shop() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
