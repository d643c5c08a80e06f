#pragma once
// Vehicle puzzle 2's ending: the fireman dances, the finished fire engine
// drives in from the right, fireworks burst; the puzzle trophy counter goes
// up before the picture is built.
// A touch anywhere, the back button or any key leads back to the ground floor.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

class puzzle_2_ending : public engine::Layer {
public:
    static engine::Scene* createScene();
    static puzzle_2_ending* create();

    void callbackClose(engine::Ref* sender);

    puzzle_2_ending() = default;
    ~puzzle_2_ending() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
