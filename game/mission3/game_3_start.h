#pragma once
// Mission 3's flashlight tutorial: the first dark room behind the front
// door. The screen is dark, the fireman explains the flashlight, the light
// comes on 4.5 s in and follows the finger, and the child hiding here is
// found by rubbing it. It lights the first of six markers, steps aside, and
// the hallway search follows.
#include "engine/base/ref.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"
#include "mission3/burn_sp.h"

class game_3_start : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_3_start* create();
    // The live tutorial, or null while it is not showing.
    static game_3_start* sharedgame_3_start();

    void findKids();  // the tutorial's child has been found
    void saytxt();
    void saytxt2();
    void callbackClose(engine::Ref* sender);
    void update(float dt) override;

    engine::Sprite* bgFront = nullptr;
    engine::Size visibleSize;
    engine::RenderTexture* darkTexture = nullptr;
    engine::RefPtr<burn_sp> lightSprite;  // held here, drawn only into the veil
    engine::Sprite* countOff[6] = {};     // from the rightmost slot to the leftmost
    engine::Sprite* countOn = nullptr;    // the leftmost slot's
    int lightOn = 0;

    game_3_start() = default;
    ~game_3_start() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void onTouches(const std::vector<engine::Touch*>& touches);
};
