#pragma once
// The plain title screen: the front of the fire station with its door, an
// animated character, the parents button, the more-apps button, a bobbing
// video button and, outside the ad-free window, one promotion outcome.
//
// A tap on the door opens it and leads, 2 s later, into the ground floor.
// The video button plays the brand video; when the video pauses, stops or
// ends, a fresh title is built. The back key asks whether to quit. The
// parents area waits above the screen and slides down with the parents
// button; `isBusy` says it is down.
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
class VideoPlayer;
}  // namespace engine

class index_page : public engine::Layer, public popup_message_Delegate {
public:
    static engine::Scene* createScene();
    // Null only when the layer base could not be set up.
    static index_page* create();
    // The live plain title, or null while none is showing.
    static index_page* sharedindex_page();

    // True while the parents area is down: set by the parents button only,
    // cleared by the parents area's close button.
    bool isBusy = false;

    // Slides the parents area down over the title.
    void showParents();

    void callbackParents(engine::Ref* sender);
    void callbackVideo(engine::Ref* sender);
    // 0 playing, 1 paused, 2 stopped, 3 completed.
    void videoEventCallback(engine::Ref* player, int event);

    void saytxt2();  // the title voice
    void saytxt();   // the welcome voice
    void gotoNext(); // on to the ground floor
    void createBG();

    void popup_message_onClickOk(popup_message* popup, int index) override;
    void popup_message_onClickCancel(popup_message* popup, int index) override;

    index_page() = default;
    ~index_page() override;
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
    engine::VideoPlayer* videoPlayer = nullptr;
    // The video has asked for a fresh title: later events change nothing.
    bool videoEnded = false;
};
