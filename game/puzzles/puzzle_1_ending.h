#pragma once
// Vehicle puzzle 1's ending: the fireman dances, the puzzle car drives in
// from the left, fireworks burst, and the puzzle trophy counter goes up
// once the picture is built.
// A touch anywhere, the back button or any key leads back to the ground floor.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

class puzzle_1_ending : public engine::Layer {
public:
    static engine::Scene* createScene();
    static puzzle_1_ending* create();

    void callbackClose(engine::Ref* sender);

    puzzle_1_ending() = default;
    ~puzzle_1_ending() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
