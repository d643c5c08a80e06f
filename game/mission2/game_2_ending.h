#pragma once
// Mission 2's ending: the rescued cat (the one the quiz drew) and the girl
// celebrate under fireworks, two voices play, and the trophy counters of
// mission 2 and of every mission go up. A tap, the back button or a key
// goes home; only the back button stops the music.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Movie;
class Sprite;
}  // namespace engine

class game_2_ending : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_2_ending* create();

    void callbackClose(engine::Ref* sender);

    // 1 waiting for the tap, 2 leaving.
    int tapState = 0;
    engine::Movie* cat = nullptr;
    engine::Movie* girl = nullptr;

    game_2_ending() = default;
    ~game_2_ending() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void saytxt();
    void saytxt2();

    float W = 0, H = 0;
    engine::Sprite* frontPicture = nullptr;
};
