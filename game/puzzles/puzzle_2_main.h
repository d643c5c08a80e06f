#pragma once
// Vehicle puzzle 2's board, opened from a fire engine's puzzle popup.
//
// Not built yet: only what the scene loader and the station need of it (its
// scene, the music rule of the puzzle entries, its entry ad, the frame's back button and keys). Its own issue fills it in.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

class puzzle_2_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static puzzle_2_main* create();
    static puzzle_2_main* sharedpuzzle_2_main();

    void callbackClose(engine::Ref* sender);

    puzzle_2_main() = default;
    ~puzzle_2_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
