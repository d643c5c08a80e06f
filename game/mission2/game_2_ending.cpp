/*
 * Builds a closing scene that runs by itself until the child leaves it. init raises the counters,
 * lays out the pictures and movies, starts the fireworks and sets a timer for the first voice,
 * which in turn sets the timer for the second. Touches go to leaveEndingByTap together with
 * tapState, which init has set to 1.
 */
#include "mission2/game_2_ending.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_ending.h"
#include "mission/mission_frame.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"

namespace {
const MissionFrame kFrame{.keyMusic = Music::Keep, .stopActionsOnLeave = true};
}  // namespace

engine::Scene* game_2_ending::createScene() { return sceneWith<game_2_ending>(); }

game_2_ending* game_2_ending::create() { return engine::createAutoreleased<game_2_ending>(); }

bool game_2_ending::init() {
    if (!engine::Layer::init()) return false;
    tapState = 1;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    W = size.width;
    H = size.height;
    // The counters go up while the scene is built, so leaving before the voices have played does
    // not lose them.
    raiseMissionEndingCounters(this, {"mission_3", "mission_7"});
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    startFireworks(this, 1.5f);
    // The first voice comes at 1 s and sets the second one 4 s later, at about 5 s.
    runAfter(this, 1.0f, [this] { saytxt(); });
    return true;
}

void game_2_ending::createBG() {
    // The cat and the girl stand at level 4, between the backdrop at 0 and the two nearer pictures
    // at 5 and 6.
    frontPicture = addPicture(this, "img/game2/game02_bg_06_2.png", {490, H / 2}, 6);
    addPicture(this, "img/game2/game02_bg_06.png", {W / 2, H / 2}, 0);
    addPicture(this, "img/game2/game02_bg_06_3.png", {W / 2, H / 2}, 5);

    // The cat the quiz drew; a number it could not have drawn shows none.
    const int n = Management::sharedManagement()->catNo;
    if (n >= 1 && n <= 5) {
        // With n = 3 the movie is "lwf/fire_g2_end_cat_03/fire_g2_end_cat_03.lwf" and its instance
        // "game2_end3"; the single digit after the fixed 0 fits because n is at most 5.
        cat = addLoopingMovie(this, engine::format("lwf/fire_g2_end_cat_0%d/fire_g2_end_cat_0%d.lwf", n, n),
                              engine::format("game2_end%d", n), "breath", {W / 2 - 50, 620}, 4);
        if (cat) cat->setScale(0.9f);
    }
    // Added after the cat, she is drawn above it where they overlap.
    girl = addLoopingMovie(this, "lwf/fire_g2_girl/fire_g2_girl.lwf", "game2_girl", "yeah", {W / 2 + 230, 320}, 4);
}

void game_2_ending::saytxt() {
    playVoice("snd/game_2/game2_end_%d.mp3");
    runAfter(this, 4.0f, [this] { saytxt2(); });
}

void game_2_ending::saytxt2() {
    // The first number, 1 or 2, picks one of two recordings by chance; the second comes from the
    // language setting.
    engine::Audio::get().playEffect(
        engine::format("snd/game_2/game2_girl_end_%d_%d.mp3", std::rand() % 2 + 1, languageBit()));
}

void game_2_ending::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const auto&, auto*) { leaveEndingByTap(tapState); }});
}

void game_2_ending::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_2_ending::onExit() { leaveMissionStage(this, kFrame, nullptr); }

game_2_ending::~game_2_ending() { engine::log("game_2_ending::~game_2_ending()"); }
