#pragma once
// The Christmas title screen: the plain title's station front with a
// seasonal background, three strings of sparkling lights and falling snow.
// It plays the seasonal music and its title voice on every entry, a Santa
// sound when the door opens, has no video button and never asks for the
// advertising panel.
#include <cstdint>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "shell/popup_message.h"

namespace engine {
class Action;
class Movie;
class Ref;
class Sprite;
class Touch;
}  // namespace engine

class index_xmas : public engine::Layer, public popup_message_Delegate {
public:
    static engine::Scene* createScene();
    // Null only when the layer base could not be set up.
    static index_xmas* create();
    // The live Christmas title, or null while none is showing.
    static index_xmas* sharedindex_xmas();

    // True while the parents area is down: set by the parents button only,
    // cleared by the parents area's close button.
    bool isBusy = false;

    // Slides the parents area down over the title.
    void showParents();

    void callbackParents(engine::Ref* sender);
    // One snowflake a second, big or small, somewhere along the top.
    void createSnow(float dt);

    void saytxt2();  // the title voice
    void saytxt();   // the Santa sound
    void gotoNext(); // on to the ground floor
    void createBG();

    void popup_message_onClickOk(popup_message* popup, int index) override;
    void popup_message_onClickCancel(popup_message* popup, int index) override;

    index_xmas() = default;
    ~index_xmas() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);  // the door
    void onKeyReleased(int keyCode);                                    // the quit question

    engine::Sprite* bgSprite = nullptr;        // the scene graph owns it
    engine::Sprite* doorSprite = nullptr;      // its box is the door's hit area
    engine::Size visibleSize;
    engine::Movie* characterMovie = nullptr;
    // Our own reference, from createBG until the title leaves the stage (or
    // is destroyed without having left it).
    engine::RefPtr<engine::Action> doorAnimation;
    int32_t isOpened = 0;                      // 1 once the door was tapped
    engine::Node* parentsLayer = nullptr;
};
