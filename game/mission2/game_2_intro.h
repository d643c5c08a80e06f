#pragma once
// Mission 2's intro, the first scene after the drive: a girl calls from her
// house, the fire engine arrives, and once its arrival has ended a tap
// anywhere goes on to the dialogue.
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "mission/mission_intro.h"

namespace engine {
class Movie;
class Sprite;
}  // namespace engine

class game_2_intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_2_intro* create();

    void callbackClose(engine::Ref* sender);

    TapGate gate;

    game_2_intro() = default;
    ~game_2_intro() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void saytxt();
    void makeCar();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);

    float W = 0, H = 0;
    engine::Movie* girl = nullptr;
    engine::Movie* car = nullptr;
    engine::Sprite* frontPicture = nullptr;
};
