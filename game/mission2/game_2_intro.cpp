/*
 * Stages an arrival that must end before the child can go on. init resets the gate and starts the
 * intro, and createBG sets two timers, one for the engine and one for the girl's voice. makeCar
 * opens the gate when the arrival movie ends, and onTouchesBegan asks the gate on every touch
 * whether to change to game_2_talk.
 */
#include "mission2/game_2_intro.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission2/game_2_talk.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"

namespace {
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_2_intro::createScene() { return sceneWith<game_2_intro>(); }

game_2_intro* game_2_intro::create() { return engine::createAutoreleased<game_2_intro>(); }

bool game_2_intro::init() {
    if (!engine::Layer::init()) return false;
    // A fresh gate comes before anything that could open it, as makeCar does later.
    gate = TapGate{};
    beginMissionIntro(2, "snd/bgm/bgm_1.mp3", 0.3f);
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    W = size.width;
    H = size.height;
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_2_intro::createBG() {
    // The order of these two lines does not matter: the engine comes at 3.0 s and the voice half a
    // second after it.
    runAfter(this, 3.5f, [this] { saytxt(); });
    runAfter(this, 3.0f, [this] { makeCar(); });
    frontPicture = addPicture(this, "img/game2/game02_bg_09.png", {W / 2 - 100, H / 2 - 250}, 5);
    addPicture(this, "img/game2/game02_bg_08.png", {W / 2, H / 2}, 0);
    // She calls in a loop until the scene leaves.
    girl = addLoopingMovie(this, "lwf/fire_g2_girl/fire_g2_girl.lwf", "game2_girl", "here", {W / 2 - 280, 320}, 4);
    if (girl) girl->setScale(0.8f);
}

void game_2_intro::saytxt() { playVoice("snd/game_2/game2_girl_intro_%d.mp3"); }

void game_2_intro::makeCar() {
    engine::Audio::get().playEffect("snd/sfx/car_stop.wav");
    car = engine::Movie::create("lwf/fire_g2_arive/fire_g2_arive.lwf");
    car->gotoAndPlay("game2_arive", "arive");
    // The x is counted from the right edge: on a view 1280 wide it is 1280 - 880 = 400. Level 9
    // puts the engine in front of the girl at 4 and the front picture at 5.
    car->setPosition(W - 880, 500);
    addChild(car, 9);
    // The arrival plays once; its end lets the next tap through. A movie that
    // could not be read never ends: the child may go on at once.
    car->addEventHandler("arive_done", [this](engine::Movie*) { gate.open(); });
    if (!car->isLoaded()) gate.open();
}

void game_2_intro::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const auto& touches, auto*) { onTouchesBegan(touches); }});
}

void game_2_intro::onTouchesBegan(const std::vector<engine::Touch*>&) {
    // Where the touch landed is not looked at; the gate alone decides.
    if (gate.pass()) changeScene<game_2_talk>();
}

void game_2_intro::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_2_intro::onExit() { leaveMissionStage(this, kFrame, nullptr); }

game_2_intro::~game_2_intro() { engine::log("game_2_intro::~game_2_intro()"); }
