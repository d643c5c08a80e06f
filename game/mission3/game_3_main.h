#pragma once
// Mission 3's house search.
//
// Not built yet: only what the give-up popup needs of it (its accessor and
// stopGame()) and the scene pattern. Mission 3 fills it in.
#include "engine/scene/scene.h"

class game_3_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_3_main* create();
    // The live house search, or null while it is not showing.
    static game_3_main* sharedgame_3_main();

    // Stops the per-frame step, every action on the layer and its timed
    // callbacks, so nothing of the search runs on while the scene is left.
    void stopGame();

    game_3_main() = default;
    ~game_3_main() override;
    bool init() override;
    void onExit() override;
};
