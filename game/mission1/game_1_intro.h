#pragma once
// Mission 1's intro, the first scene after the drive: the burning house
// with the boy calling from it; 3 s in, the fire engine stops and a fireman
// runs towards the house. Once he has arrived, a tap anywhere goes on to
// the dialogue. Its first window burns, and goes out under a held finger
// without scoring.
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "mission/mission_intro.h"

class game_1_intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_1_intro* create();
    // The live intro, or null while it is not showing (its running fireman asks).
    static game_1_intro* sharedgame_1_intro();

    // The running fireman has arrived: a shut gate opens (a used one stays used).
    void openGate() { gate_.open(); }
    int getGate() const { return gate_.state; }

    void callbackClose(engine::Ref* sender);

    game_1_intro() = default;
    ~game_1_intro() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void saytxt();
    void saytxt2();
    void makeCar();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);

    engine::Size visible_;
    TapGate gate_;
};
