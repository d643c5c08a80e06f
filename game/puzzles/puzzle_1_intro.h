#pragma once
// Vehicle puzzle 1's intro, opened from a fire engine's puzzle popup.
//
// Not built yet: only what the scene loader and the station need of it (its
// scene, the music rule of the puzzle entries, the frame's back button and keys). Its own issue fills it in.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

class puzzle_1_intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static puzzle_1_intro* create();
    static puzzle_1_intro* sharedpuzzle_1_intro();

    void callbackClose(engine::Ref* sender);

    puzzle_1_intro() = default;
    ~puzzle_1_intro() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
