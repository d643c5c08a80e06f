#pragma once
// Mission 3's intro, the first scene after the drive: a boy in front of a
// house at night, the night music, and the fire engine driving in from the
// right. The gate opens with the boy's call, 3.5 s in, whether or not the
// engine has stopped; a tap anywhere then goes on to the dialogue.
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "mission/mission_intro.h"

namespace engine {
class Movie;
}  // namespace engine

class game_3_intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_3_intro* create();

    void callbackClose(engine::Ref* sender);

    engine::Size visibleSize;
    TapGate gate;
    engine::Movie* boy = nullptr;
    engine::Movie* car = nullptr;

    game_3_intro() = default;
    ~game_3_intro() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void saytxt();
    void makeCar();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
};
