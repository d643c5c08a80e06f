#include "mission2/game_2_talk.h"

#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission/talking_character.h"
#include "mission2/game_2_girl.h"
#include "mission2/game_2_main.h"
#include "mission2/game_2_man.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"

namespace {
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_2_talk::createScene() { return sceneWith<game_2_talk>(); }

game_2_talk* game_2_talk::create() { return engine::createAutoreleased<game_2_talk>(); }

bool game_2_talk::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    W = size.width;
    H = size.height;
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_2_talk::createBG() {
    beginDialogue(this, talk, "img/game2/game02_bg_07.png", [this] { setTxt1(); });
    man = addTalkingCharacter<game_2_man>(this, "lwf/fire_g2_man_big/fire_g2_man_big.lwf", 550, 700,
                                          {W / 2 + 240, H / 2 - 240}, 0.9f);
    // Added after him, she is drawn above him where they overlap.
    girl = addTalkingCharacter<game_2_girl>(this, "lwf/fire_g2_girl_big/fire_g2_girl_big.lwf", 550, 550,
                                            {W / 2 - 250, H / 2 - 240});
}

void game_2_talk::setTxt1() {
    sayCard("snd/game_2/game2_girl_1_%d.mp3", /*stopEffectsFirst=*/false);
    dropCard(this, talk, 1, "img/game2/game01_obj_01_%d.png");
    // Her movie names her "game2_girl_big"; this asks for another instance.
    if (girl && girl->lwfNode) girl->lwfNode->gotoAndPlay("game2_girl", "point");
}

void game_2_talk::setTxt2() {
    sayCard("snd/game_2/game2_intro_1_%d.mp3", /*stopEffectsFirst=*/true);
    dropCard(this, talk, 2, "img/game2/game01_obj_02_%d.png");
}

void game_2_talk::setTxt3() {
    sayCard("snd/game_2/game2_girl_2_%d.mp3", /*stopEffectsFirst=*/true);
    dropCard(this, talk, 3, "img/game2/game01_obj_03_%d.png");
}

void game_2_talk::setTxt4() {
    sayCard("snd/game_2/game2_intro_3_%d.mp3", /*stopEffectsFirst=*/true);
    dropCard(this, talk, 4, "img/game2/game01_obj_04_%d.png");
}

void game_2_talk::moveNext() { changeScene<game_2_main>(); }

void game_2_talk::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const auto& touches, auto*) { onTouchesBegan(touches); }});
}

void game_2_talk::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (!tapsNewestCard(talk, touches)) return;
    switch (talk.step) {
    case 1: setTxt2(); break;
    case 2: setTxt3(); break;
    case 3: setTxt4(); break;
    default: endDialogue(this, talk, [this] { moveNext(); }); break;
    }
}

void game_2_talk::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_2_talk::onExit() { leaveMissionStage(this, kFrame, nullptr); }

game_2_talk::~game_2_talk() { engine::log("game_2_talk::~game_2_talk()"); }
