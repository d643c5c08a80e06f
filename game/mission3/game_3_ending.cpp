#include "mission3/game_3_ending.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_ending.h"
#include "mission/mission_frame.h"
#include "shell/scene_pattern.h"

namespace {
const MissionFrame kFrame{.listensToKeys = false, .stopActionsOnLeave = true};
}  // namespace

engine::Scene* game_3_ending::createScene() { return sceneWith<game_3_ending>(); }

game_3_ending* game_3_ending::create() { return engine::createAutoreleased<game_3_ending>(); }

// --- building ---------------------------------------------------------------------

bool game_3_ending::init() {
    if (!engine::Layer::init()) return false;
    tapState = 1;
    // The hub music, in place of the night's: a tap leaves it playing into the ground floor.
    engine::Audio& audio = engine::Audio::get();
    audio.playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    // Mission 3 has no counter of its own: only the all-missions one.
    raiseMissionEndingCounters(this, {"mission_7"});
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    startFireworks(this, 1.5f);
    runAfter(this, 2.0f, [this] { saytxt2(); });
    return true;
}

void game_3_ending::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    frontPicture = addPicture(this, "img/game3/game03_bg_15.png", {W / 2, H / 2}, 5);
    addPicture(this, "img/game3/6game03_bg_15.png", {W / 2, H / 2}, 0);
    manMovie = addLoopingMovie(this, "lwf/fire_g3_ending2/fire_g3_ending2.lwf", "game03_man_end", "breath",
                               {W / 2 - 375, 376}, 6);
    // The children's breath ends in an event of its own name.
    kidsMovie = addLoopingMovie(this, "lwf/fire_g3_ending/fire_g3_ending.lwf", "game03_kids_end", "breath",
                                {W / 2 - 250, 600}, 4, "breaths_done");
}

// The boy's closing line; the fireman's was the hallway's, before the ending.
void game_3_ending::saytxt2() { playVoice("snd/game_3/game3_end_boy_%d.mp3"); }

// --- ways out: a tap or the back button; no key listener -------------------------------

void game_3_ending::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const auto&, auto*) { leaveEndingByTap(tapState); }});
}

void game_3_ending::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_3_ending::onExit() { leaveMissionStage(this, kFrame, nullptr); }

game_3_ending::~game_3_ending() { engine::log("game_3_ending::~game_3_ending()"); }
