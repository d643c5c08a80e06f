#pragma once
// The garage, the first dispatch scene: the emergency call and the mission
// chooser open it once Management's missionNo is set (the garage never
// reads it). The child taps the closed door, which opens; once it stands
// open a tap on the truck starts it, and 2 s later the drive follows. The
// back button and any released key return to the ground floor.
#include <cstdint>

#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine
class game_op_car;
class game_op_door;

class game_op_1 : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_op_1* create();
    // The live garage, or null while it is not showing.
    static game_op_1* sharedgame_op_1();

    void createBG();
    void callbackClose(engine::Ref* sender);  // the back button

    // 0 the door shut, 1 the door open and the truck armed, 2 the truck started.
    int32_t garageStep = 0;

    game_op_1() = default;
    ~game_op_1() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    engine::Sprite* garage = nullptr;  // the scene graph owns it
    engine::Size visibleSize;
    game_op_door* door = nullptr;
    game_op_car* truck = nullptr;
};
