#include "puzzles/puzzle_1_intro.h"

#include "engine/base/log.h"
#include "mission1/mission_frame.h"
#include "puzzles/puzzle_entry.h"
#include "shell/scene_pattern.h"

namespace {
puzzle_1_intro* s_shared = nullptr;
const MissionFrame kFrame{.backMusic = Music::Keep, .backZ = 1, .keyMusic = Music::Keep, .touches = MissionFrame::Touches::None};
}  // namespace

engine::Scene* puzzle_1_intro::createScene() { return sceneWith<puzzle_1_intro>(); }

puzzle_1_intro* puzzle_1_intro::create() { return engine::createAutoreleased<puzzle_1_intro>(); }

puzzle_1_intro* puzzle_1_intro::sharedpuzzle_1_intro() { return s_shared; }

bool puzzle_1_intro::init() {
    if (!engine::Layer::init()) return false;
    endAlarmForPuzzle();
    s_shared = this;
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void puzzle_1_intro::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

void puzzle_1_intro::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void puzzle_1_intro::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
    });
}

puzzle_1_intro::~puzzle_1_intro() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("puzzle_1_intro::~puzzle_1_intro()");
}
