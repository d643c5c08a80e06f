#include "mission3/game_3_intro.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission3/game_3_talk.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"

namespace {
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_3_intro::createScene() { return sceneWith<game_3_intro>(); }

game_3_intro* game_3_intro::create() { return engine::createAutoreleased<game_3_intro>(); }

// --- building ---------------------------------------------------------------------

bool game_3_intro::init() {
    if (!engine::Layer::init()) return false;
    gate = TapGate{};
    // The night music plays on through the dialogue, the door and the tutorial into the hallway.
    beginMissionIntro(3, "snd/bgm/night.mp3", 0.6f);
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_3_intro::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    // A back press or key in the frame a step falls due wins: the voice and
    // the engine's sound never play over the way home.
    runAfter(this, 3.5f, [this] { saytxt(); });
    runAfter(this, 3.0f, [this] { makeCar(); });
    addPicture(this, "img/game3/game03_bg_13.png", {W / 2, H / 2}, 0);
    // The boy's movie runs its own timeline.
    boy = engine::Movie::create("lwf/fire_g3_boy/fire_g3_boy.lwf");
    if (boy) {
        boy->setPosition(W / 2 - 240, 245);
        addChild(boy, 4);
    }
}

// The boy calls, and from now on a tap goes on, the engine still driving in or not.
void game_3_intro::saytxt() {
    gate.open();
    playVoice("snd/game_3/game3_intro_boy_%d.mp3");
}

// The engine drives in from beyond the right edge and rolls back a little as it stops.
void game_3_intro::makeCar() {
    const float W = visibleSize.width;
    engine::Audio::get().playEffect("snd/sfx/car_stop.wav");
    car = addLoopingMovie(this, "lwf/fire_g3_car/fire_g3_car.lwf", "game03_car", "go", {W + 500, 380}, 9);
    if (!car) return;
    car->runAction(engine::Sequence::create({
        engine::MoveBy::create(2.0f, engine::Vec2(-1000, 0)),
        engine::MoveBy::create(0.15f, engine::Vec2(10, 0)),
    }));
}

// --- the tap --------------------------------------------------------------------------

void game_3_intro::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const auto& touches, auto*) { onTouchesBegan(touches); }});
}

void game_3_intro::onTouchesBegan(const std::vector<engine::Touch*>&) {
    if (gate.pass()) changeScene<game_3_talk>();
}

// --- leaving --------------------------------------------------------------------------

void game_3_intro::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_3_intro::onExit() { leaveMissionStage(this, kFrame, nullptr); }

game_3_intro::~game_3_intro() { engine::log("game_3_intro::~game_3_intro()"); }
