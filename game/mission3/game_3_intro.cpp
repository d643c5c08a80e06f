#include "mission3/game_3_intro.h"

#include "engine/base/log.h"
#include "mission1/mission_frame.h"
#include "shell/Management.h"
#include "shell/scene_pattern.h"

namespace {
game_3_intro* s_shared = nullptr;
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_3_intro::createScene() { return sceneWith<game_3_intro>(); }

game_3_intro* game_3_intro::create() { return engine::createAutoreleased<game_3_intro>(); }

game_3_intro* game_3_intro::sharedgame_3_intro() { return s_shared; }

bool game_3_intro::init() {
    if (!engine::Layer::init()) return false;
    Management::sharedManagement()->sendAnalysisEvent(3);
    s_shared = this;
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_3_intro::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

void game_3_intro::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_3_intro::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
    });
}

game_3_intro::~game_3_intro() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_3_intro::~game_3_intro()");
}
