#pragma once
// The ground floor, the hub every mission, puzzle and floor returns to.
//
// Not built yet: this is only what the scene loader and the shell need of
// it (its scene, its accessor and the scene pattern's clean-up). The station
// floors fill it in.
#include "engine/scene/scene.h"

class f1_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static f1_main* create();
    // The live ground floor, or null while it is not showing.
    static f1_main* sharedf1_main();

    f1_main() = default;
    ~f1_main() override;
    bool init() override;
    void onExit() override;
};
