#include "mission3/game_3_ending.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission1/mission_frame.h"
#include "mission3/search_helpers.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/prop.h"
#include "station/trophy_counter.h"

namespace {
const MissionFrame kFrame{.listensToKeys = false, .stopActionsOnLeave = true};
}  // namespace

engine::Scene* game_3_ending::createScene() { return sceneWith<game_3_ending>(); }

game_3_ending* game_3_ending::create() { return engine::createAutoreleased<game_3_ending>(); }

// --- building ---------------------------------------------------------------------

bool game_3_ending::init() {
    if (!engine::Layer::init()) return false;
    tapState = 1;
    engine::Audio& audio = engine::Audio::get();
    audio.playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);
    visibleSize = engine::Director::getInstance()->getVisibleSize();

    // Mission 3 has no counter of its own: only the all-missions one.
    if (!raiseTrophyCountersLater(this, {"mission_7"}).reached("mission_7"))
        audio.playEffect("snd/sfx/children.mp3");
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    runStep(this, 2.0f, [this] { saytxt2(); });
    return true;
}

void game_3_ending::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    frontPicture = addPicture(this, "img/game3/game03_bg_15.png", engine::Vec2(W / 2, H / 2), 5);
    addPicture(this, "img/game3/6game03_bg_15.png", engine::Vec2(W / 2, H / 2), 0);

    manMovie = engine::Movie::create("lwf/fire_g3_ending2/fire_g3_ending2.lwf");
    if (manMovie) {
        manMovie->gotoAndPlay("game03_man_end", "breath");
        manMovie->setPosition(W / 2 - 375, 376);
        addChild(manMovie, 6);
        loopLabel(manMovie, "breath_done", "game03_man_end", "breath");
    }
    // The children's movie ends its breath with an event of its own name.
    kidsMovie = engine::Movie::create("lwf/fire_g3_ending/fire_g3_ending.lwf");
    if (kidsMovie) {
        kidsMovie->gotoAndPlay("game03_kids_end", "breath");
        kidsMovie->setPosition(W / 2 - 250, 600);
        addChild(kidsMovie, 4);
        loopLabel(kidsMovie, "breaths_done", "game03_kids_end", "breath");
    }
}

void game_3_ending::saytxt2() {
    engine::Audio::get().playEffect(engine::format("snd/game_3/game3_end_boy_%d.mp3", languageBit()));
}

// --- ways out -----------------------------------------------------------------------

void game_3_ending::onEnter() {
    engine::Layer::onEnter();
    MissionTouches touches;
    touches.began = [this](const std::vector<engine::Touch*>& t, engine::Event*) { onTouchesBegan(t); };
    enterMissionStage(this, kFrame, touches);
}

void game_3_ending::onTouchesBegan(const std::vector<engine::Touch*>&) {
    // The ending's tap is mission 1's shared way out.
}

void game_3_ending::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_3_ending::onExit() { leaveMissionStage(this, kFrame, nullptr); }

game_3_ending::~game_3_ending() { engine::log("game_3_ending::~game_3_ending()"); }
