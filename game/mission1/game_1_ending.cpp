/*
 * Shows the mission's celebration and speaks two lines on a chain of timers while waiting for a
 * tap. init raises the counters and builds the scene; onEnter then connects the touch that leaves
 * it. The back button takes a separate path through the mission frame.
 */
#include "mission1/game_1_ending.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_ending.h"
#include "mission/mission_frame.h"
#include "shell/scene_pattern.h"

namespace {
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_1_ending::createScene() { return sceneWith<game_1_ending>(); }

game_1_ending* game_1_ending::create() { return engine::createAutoreleased<game_1_ending>(); }

bool game_1_ending::init() {
    if (!engine::Layer::init()) return false;
    tapState_ = 1;
    visible_ = engine::Director::getInstance()->getVisibleSize();
    raiseMissionEndingCounters(this, {"mission_6", "mission_7"});
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* sender) { callbackClose(sender); });
    startFireworks(this, 1.5f);
    runAfter(this, 4.0f, [this] { saytxt(); });
    return true;
}

void game_1_ending::createBG() {
    addPicture(this, "img/game1/game01_bg_03.png", engine::Vec2(visible_.width / 2, visible_.height / 2), 0);
    // The offset of 512 ties the movie to the centred picture: x is 0 on a stage 1024 wide and 171
    // on one 1366 wide. The height does not depend on the stage.
    addLoopingMovie(this, "lwf/fire_g1_ending/fire_g1_ending.lwf", "game1_ending", "end",
                    engine::Vec2(visible_.width / 2 - 512, 750), 4);
}

void game_1_ending::saytxt() {
    playVoice("snd/game_1/game1_boy_ending_%d.mp3");
    // Counted from the start of the boy's line, not its end: the lines come at about 4 s and 8 s,
    // and a longer recording would run into the next.
    runAfter(this, 4.0f, [this] { saytxt2(); });
}

void game_1_ending::saytxt2() { playVoice("snd/game_1/game1_clear_%d.mp3"); }

void game_1_ending::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const std::vector<engine::Touch*>&, engine::Event*) {
                          leaveEndingByTap(tapState_);
                      }});
}

void game_1_ending::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_1_ending::onExit() {
    leaveMissionStage(this, kFrame, nullptr);
}

game_1_ending::~game_1_ending() { engine::log("game_1_ending::~game_1_ending()"); }
