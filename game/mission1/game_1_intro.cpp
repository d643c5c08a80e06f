/*
 * Plays the opening of mission 1 on timers: a voice, then the engine and the running fireman, then
 * a second voice. Taps go through a gate that the fireman opens through the shared pointer when he
 * arrives, and the first tap let through changes to the dialogue. The shared pointer is set in
 * init and cleared on exit or destruction.
 */
#include "mission1/game_1_intro.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission1/burning_house.h"
#include "mission1/game_1_man.h"
#include "mission1/game_1_talk.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"

namespace {
game_1_intro* s_shared = nullptr;
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_1_intro::createScene() { return sceneWith<game_1_intro>(); }

game_1_intro* game_1_intro::create() { return engine::createAutoreleased<game_1_intro>(); }

game_1_intro* game_1_intro::sharedgame_1_intro() { return s_shared; }

bool game_1_intro::init() {
    if (!engine::Layer::init()) return false;
    // Starts shut, so a tap before the fireman's arrival does nothing.
    gate_ = TapGate{};
    // Mission 1's music plays on through the dialogue into the hose game.
    beginMissionIntro(1, "snd/bgm/snake_bgm.mp3", 0.3f);
    // Set before the scene is built, so it is in place well before the fireman appears at 3 s and
    // needs it.
    s_shared = this;
    visible_ = engine::Director::getInstance()->getVisibleSize();
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* sender) { callbackClose(sender); });
    return true;
}

void game_1_intro::createBG() {
    // The two voices start at 1.5 s and 6.5 s, as saytxt schedules the second 5 s after the first;
    // the engine arrives between them.
    runAfter(this, 1.5f, [this] { saytxt(); });
    runAfter(this, 3.0f, [this] { makeCar(); });
    // The same house as the hose game's; only its first window burns here.
    addBurningHouse(this);
    // The boy calls in a loop.
    addLoopingMovie(this, "lwf/fire_g1_boy/fire_g1_boy.lwf", "game1_boy", "here", engine::Vec2(750, 240), 10);
}

void game_1_intro::saytxt() {
    playVoice("snd/game_1/game1_intro_%d.mp3");
    runAfter(this, 5.0f, [this] { saytxt2(); });
}

void game_1_intro::saytxt2() { playVoice("snd/game_1/game1_boy_intro_2_%d.mp3"); }

void game_1_intro::makeCar() {
    engine::Audio::get().playEffect("snd/sfx/car_stop.wav");
    // The engine stands where it stopped; its movie is not replayed.
    if (engine::Movie* car = engine::Movie::create("lwf/fire_g1_arive/fire_g1_arive.lwf")) {
        car->gotoAndPlay("car_arive", "arive");
        car->setPosition(-860, 470);
        // Depth order here: windows at 5, the running man at 8, the engine at 9, the boy at 10.
        // The man therefore passes behind the engine where they overlap.
        addChild(car, 9);
    }
    if (game_1_man* man = game_1_man::gameWithName("lwf/fire_g1_hose_run/fire_g1_hose_run.lwf", 520, 220)) {
        // The man is optional at each step: without a movie he still runs and can open the gate.
        if (man->lwfNode) man->lwfNode->gotoAndPlay("hose_run", "run");
        man->setPosition(-200, 170);
        man->playAni();
        addChild(man, 8);
    }
}

void game_1_intro::onTouchesBegan(const std::vector<engine::Touch*>&) {
    // The gate lets one tap through and is then used up, so quick repeated taps cannot start the
    // scene change twice.
    if (gate_.pass()) changeScene<game_1_talk>();
}

void game_1_intro::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
                          onTouchesBegan(touches);
                      }});
}

void game_1_intro::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_1_intro::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        // Compared with this because a newer intro may already have registered itself; an old one
        // leaving must not clear the newer pointer.
        if (s_shared == this) s_shared = nullptr;
    });
}

game_1_intro::~game_1_intro() {
    // Covers an intro that was built but never entered, for which onExit does not run.
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_1_intro::~game_1_intro()");
}
