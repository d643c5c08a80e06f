#pragma once
// The upper floor, with the crew room and the trophy shelf.
//
// Not built yet: this is only what the scene loader and the shell need of
// it (its scene, its accessor and the scene pattern's clean-up). The station
// floors fill it in.
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

class f2_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static f2_main* create();
    // The live upper floor, or null while it is not showing.
    static f2_main* sharedf2_main();

    // Ends the alarm and re-arms it (the emergency call's OK and cancel).
    void hideSiren();
    // Where Santa puts his puff (none in the stand-in).
    engine::ScrollView* getScrollView() const { return nullptr; }

    f2_main() = default;
    ~f2_main() override;
    bool init() override;
    void onExit() override;
};
