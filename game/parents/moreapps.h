#pragma once
// A corner icon for one of five of the maker's apps: like the promotion
// widgets it rises into the bottom right corner 1 s after it enters the
// stage; a tap puts the multiplication gate before the host's page for that
// app (on Chinese devices it asks the host at once, without a gate).
#include "engine/scene/scene.h"

namespace engine {
class Ref;
}  // namespace engine

class moreapps : public engine::Layer {
public:
    // Null only when the layer base could not be set up.
    static moreapps* create();

    void callbackapp(engine::Ref* sender);

    moreapps() = default;
    ~moreapps() override;
    bool init() override;
    void onExit() override;

private:
    int iconNumber = 0;  // 1..5, drawn when built
};
