#pragma once
// The basement, with the wall map, the computer and the telephone.
//
// Not built yet: this is only what the scene loader and the shell need of
// it (its scene, its accessor and the scene pattern's clean-up). The station
// floors fill it in.
#include "engine/scene/scene.h"

class door;

class b1_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static b1_main* create();
    // The live basement, or null while it is not showing.
    static b1_main* sharedb1_main();

    // The basement door's steps: 1 opens it, 2 walks through it.
    void playAniDoor(door* d, int step);

    b1_main() = default;
    ~b1_main() override;
    bool init() override;
    void onExit() override;
};
