#include "mission2/game_2_intro.h"

#include "engine/base/log.h"
#include "mission1/mission_frame.h"
#include "shell/Management.h"
#include "shell/scene_pattern.h"

namespace {
game_2_intro* s_shared = nullptr;
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_2_intro::createScene() { return sceneWith<game_2_intro>(); }

game_2_intro* game_2_intro::create() { return engine::createAutoreleased<game_2_intro>(); }

game_2_intro* game_2_intro::sharedgame_2_intro() { return s_shared; }

bool game_2_intro::init() {
    if (!engine::Layer::init()) return false;
    Management::sharedManagement()->sendAnalysisEvent(2);
    s_shared = this;
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_2_intro::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

void game_2_intro::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_2_intro::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
    });
}

game_2_intro::~game_2_intro() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_2_intro::~game_2_intro()");
}
