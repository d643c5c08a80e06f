#pragma once
// Mission 3's ending: the fireman and the found children together, the hub
// music, fireworks and the boy's closing line; it raises the all-missions
// trophy counter. A tap or the back button returns to the ground floor;
// keys do nothing here.
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/scene/scene.h"

class game_3_ending : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_3_ending* create();

    void saytxt2();
    void callbackClose(engine::Ref* sender);

    engine::Size visibleSize;
    engine::Sprite* frontPicture = nullptr;
    engine::Movie* kidsMovie = nullptr;
    engine::Movie* manMovie = nullptr;
    int tapState = 0;  // 1 waiting for the tap, 2 leaving

    game_3_ending() = default;
    ~game_3_ending() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
};
