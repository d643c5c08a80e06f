#include "mission1/game_1_intro.h"

#include "engine/base/log.h"
#include "mission1/mission_frame.h"
#include "shell/Management.h"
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
    Management::sharedManagement()->sendAnalysisEvent(1);
    s_shared = this;
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_1_intro::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

void game_1_intro::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_1_intro::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
    });
}

game_1_intro::~game_1_intro() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_1_intro::~game_1_intro()");
}
