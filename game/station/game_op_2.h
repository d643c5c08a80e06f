#pragma once
// The drive, the second dispatch scene: the road runs endlessly to the left
// under the truck, which drives in from the left and waits; a voice line
// plays. A tap on the truck sends it racing off as the road speeds up, and
// 3 s later the intro of the mission in Management's missionNo follows. In
// the Christmas variant the road is snowy and snow falls. The back button
// and any released key return to the ground floor.
#include <cstdint>

#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine
class game_op_car2;

class game_op_2 : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_op_2* create();
    // The live drive, or null while it is not showing.
    static game_op_2* sharedgame_op_2();

    void createBG();
    void sayTxt();             // the run voice line
    void createSnow(float dt);  // one flake, every second at Christmas
    void callbackClose(engine::Ref* sender);  // the back button

    // Points each road picture moves left every frame: 5, 20 once the truck leaves.
    int32_t speed = 5;
    int32_t isTruckLeaving = 0;  // 1 once the truck has been tapped

    game_op_2() = default;
    ~game_op_2() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void moveRoad();

    engine::Sprite* tile1 = nullptr;  // the scene graph owns both
    engine::Sprite* tile2 = nullptr;
    engine::Size visibleSize;
    game_op_car2* truck = nullptr;
};
