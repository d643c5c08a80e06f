/*
 * Carries out what a scene's MissionFrame row asks for when the scene is built, entered, backed
 * out of and left. The row is plain data: the switches here turn its choices into listeners, ads
 * and ways out, while the scene passes in its own behaviour as callbacks. A released key and the
 * Hub back button both end in leaveForGroundFloor(), which drops a request when a scene change is
 * already pending.
 */
#include "mission/mission_frame.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/input/event_dispatcher.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/popup_giveup.h"
#include "shell/scene_pattern.h"
#include "station/back_button.h"
#include "station/f1_main.h"
#include "station/prop.h"

void playPop() { engine::Audio::get().playEffect("snd/sfx/pop_small.wav"); }

void playVoice(const char* format) { engine::Audio::get().playEffect(engine::format(format, languageBit())); }

engine::Sprite* addPicture(engine::Node* parent, const std::string& picture, engine::Vec2 place, int z) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return nullptr;
    sprite->setPosition(place);
    parent->addChild(sprite, z);
    return sprite;
}

engine::Movie* addLoopingMovie(engine::Node* parent, const std::string& movie, const std::string& instance,
                               const std::string& label, engine::Vec2 place, int z, const std::string& event) {
    engine::Movie* node = engine::Movie::create(movie);
    if (!node) return nullptr;
    node->gotoAndPlay(instance, label);
    node->setPosition(place);
    parent->addChild(node, z);
    // With `event` empty the name is built from the label: "run" waits for "run_done".
    loopLabel(node, event.empty() ? label + "_done" : event, instance, label);
    return node;
}

engine::MenuItemImage* finishMissionBuild(engine::Layer* scene, const MissionFrame& frame,
                                          engine::MenuItem::Callback callbackClose) {
    engine::MenuItemImage* back = addBackButton(scene, std::move(callbackClose), frame.backZ);
    switch (frame.entryAd) {
    case MissionFrame::EntryAd::None: break;
    case MissionFrame::EntryAd::Panel: Management::makeEntryAd(Management::EntryAd::Panel); break;
    case MissionFrame::EntryAd::VisitCount: Management::makeEntryAd(Management::EntryAd::PanelOrBanner); break;
    }
    return back;
}

void enterMissionStage(engine::Layer* scene, const MissionFrame& frame, const MissionTouches& touches) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    switch (frame.touches) {
    case MissionFrame::Touches::AllAtOnce: {
        engine::EventListenerTouchAllAtOnce* listener = engine::EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = touches.began;
        listener->onTouchesMoved = touches.moved;
        listener->onTouchesEnded = touches.ended;
        listener->onTouchesCancelled = touches.cancelled;
        dispatcher->addEventListenerWithSceneGraphPriority(listener, scene);
        break;
    }
    case MissionFrame::Touches::OneByOne: {
        engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(false);
        // An unset began handler is replaced by one that returns false, so the listener has a
        // function to call either way.
        listener->onTouchBegan = touches.oneBegan ? touches.oneBegan
                                                  : [](engine::Touch*, engine::Event*) { return false; };
        listener->onTouchMoved = touches.oneMoved;
        listener->onTouchEnded = touches.oneEnded;
        listener->onTouchCancelled = touches.oneCancelled;
        dispatcher->addEventListenerWithSceneGraphPriority(listener, scene);
        break;
    }
    case MissionFrame::Touches::None: break;
    }
    // A row with Touches::None still arrives here, so a scene can take keys without taking
    // touches.
    if (!frame.listensToKeys) return;
    engine::EventListenerKeyboard* keys = engine::EventListenerKeyboard::create();
    // Any key at all, whatever the scene is doing (a give-up question up included).
    const Music music = frame.keyMusic;
    // The music choice is captured by value, so the handler does not depend on `frame` still
    // existing when a key is released.
    keys->onKeyReleased = [music](int, engine::Event*) { leaveForGroundFloor(music); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
}

void pressMissionBack(const MissionFrame& frame) {
    // No pop in this branch: leaveForGroundFloor() plays its own, and a second would sound on top
    // of it.
    if (frame.back == MissionFrame::Back::Hub) {
        leaveForGroundFloor(frame.backMusic);
        return;
    }
    playPop();
    if (popup_giveup* popup = popup_giveup::create()) popup->show();
}

void leaveForGroundFloor(Music music) {
    // Tested before the pop, so two keys released in one frame give one sound and one scene
    // change.
    if (engine::Director::getInstance()->hasPendingScene()) return;
    playPop();
    if (music == Music::Stop) engine::Audio::get().stopBackgroundMusic();
    changeScene<f1_main>();
}

void leaveMissionStage(engine::Layer* scene, const MissionFrame& frame, const std::function<void()>& ownSteps) {
    if (frame.entryAd != MissionFrame::EntryAd::None) Management::sharedManagement()->hideKidoz();
    // Run while the scene still has its children, so these steps can reach nodes that
    // leaveStageCleanup() removes at the end.
    if (ownSteps) ownSteps();
    if (frame.stopActionsOnLeave) scene->stopAllActions();
    // Named with its class so that Layer's own step runs; a virtual call would land in the scene's
    // override, which calls this function, and recurse without end.
    scene->engine::Layer::onExit();
    leaveStageCleanup(scene);
}
