#pragma once
// Mission 3's front door at night, between the dialogue and the flashlight
// tutorial: a tap on the door opens it once, the fireman remarks on the
// dark, and the tutorial follows 2.5 s after the tap.
#include <vector>

#include "engine/action/animation.h"
#include "engine/base/ref.h"
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "engine/scene/scene.h"

class game_3_dooropen : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_3_dooropen* create();

    void saytxt();
    void moveNext();
    void callbackClose(engine::Ref* sender);

    engine::Sprite* background = nullptr;
    engine::Sprite* doorSprite = nullptr;
    engine::Size visibleSize;
    engine::Sprite* touchHint = nullptr;
    engine::RefPtr<engine::Animate> openAction;  // built once, held until the scene leaves
    int isOpened = 0;

    game_3_dooropen() = default;
    ~game_3_dooropen() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
};
