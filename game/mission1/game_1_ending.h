#pragma once
// Mission 1's ending: the celebration picture with its looping movie,
// fireworks, the boy's line and the clear line, and mission 1's trophy
// counters raised ("mission_6" and "mission_7"). The first tap anywhere
// returns to the ground floor with the music playing on; the back button
// and any key stop it first.
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

class game_1_ending : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_1_ending* create();

    void callbackClose(engine::Ref* sender);

    game_1_ending() = default;
    ~game_1_ending() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void saytxt();
    void saytxt2();

    engine::Size visible_;
    int tapState_ = 1;                      // 1 waiting for the tap, 2 leaving
};
