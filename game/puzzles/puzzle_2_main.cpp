#include "puzzles/puzzle_2_main.h"

#include "engine/base/log.h"
#include "mission1/mission_frame.h"
#include "puzzles/puzzle_entry.h"
#include "shell/scene_pattern.h"

namespace {
puzzle_2_main* s_shared = nullptr;
const MissionFrame kFrame{.backMusic = Music::Keep,
                          .keyMusic = Music::Keep,
                          .touches = MissionFrame::Touches::OneByOne,
                          .entryAd = MissionFrame::EntryAd::Panel};
}  // namespace

engine::Scene* puzzle_2_main::createScene() { return sceneWith<puzzle_2_main>(); }

puzzle_2_main* puzzle_2_main::create() { return engine::createAutoreleased<puzzle_2_main>(); }

puzzle_2_main* puzzle_2_main::sharedpuzzle_2_main() { return s_shared; }

bool puzzle_2_main::init() {
    if (!engine::Layer::init()) return false;
    endAlarmForPuzzle();
    s_shared = this;
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void puzzle_2_main::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

void puzzle_2_main::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void puzzle_2_main::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
    });
}

puzzle_2_main::~puzzle_2_main() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("puzzle_2_main::~puzzle_2_main()");
}
