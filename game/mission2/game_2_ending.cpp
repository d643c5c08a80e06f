#include "mission2/game_2_ending.h"

#include "engine/base/log.h"
#include "mission1/mission_frame.h"
#include "shell/scene_pattern.h"

namespace {
const MissionFrame kFrame{.keyMusic = Music::Keep, .stopActionsOnLeave = true};
}  // namespace

engine::Scene* game_2_ending::createScene() { return sceneWith<game_2_ending>(); }

game_2_ending* game_2_ending::create() { return engine::createAutoreleased<game_2_ending>(); }

bool game_2_ending::init() {
    if (!engine::Layer::init()) return false;
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_2_ending::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

void game_2_ending::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_2_ending::onExit() { leaveMissionStage(this, kFrame, nullptr); }

game_2_ending::~game_2_ending() { engine::log("game_2_ending::~game_2_ending()"); }
