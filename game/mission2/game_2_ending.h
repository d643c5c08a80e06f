#pragma once
// Mission 2's ending: the rescued cat and the girl celebrate under
// fireworks, and the trophy counters of mission 2 and of every mission go up.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

class game_2_ending : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_2_ending* create();

    void callbackClose(engine::Ref* sender);

    game_2_ending() = default;
    ~game_2_ending() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
};
