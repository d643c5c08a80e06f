#pragma once
// The garage, the first dispatch scene: the emergency call and the mission
// chooser open it once Management's missionNo is set.
//
// Not built yet: only its scene and the scene pattern.
#include "engine/scene/scene.h"

class game_op_1 : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_op_1* create();
    // The live garage, or null while it is not showing.
    static game_op_1* sharedgame_op_1();

    game_op_1() = default;
    ~game_op_1() override;
    bool init() override;
    void onExit() override;
};
