#pragma once
// Mission 2's intro, the first scene after the drive.
//
// Not built yet: only what the scene loader and the station need of it (its
// scene, its analytics event, the frame's back button and keys). Its own issue fills it in.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

class game_2_intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_2_intro* create();
    static game_2_intro* sharedgame_2_intro();

    void callbackClose(engine::Ref* sender);

    game_2_intro() = default;
    ~game_2_intro() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
