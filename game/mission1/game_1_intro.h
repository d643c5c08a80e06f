#pragma once
// Mission 1's intro, the first scene after the drive.
//
// Not built yet: only what the scene loader and the station need of it (its
// scene, its analytics event, the frame's back button and keys). Its own issue fills it in.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

class game_1_intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_1_intro* create();
    static game_1_intro* sharedgame_1_intro();

    void callbackClose(engine::Ref* sender);

    game_1_intro() = default;
    ~game_1_intro() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
