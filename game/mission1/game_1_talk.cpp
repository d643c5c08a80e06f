/*
 * Runs a short dialogue scene whose progress lives in talk_. createBG sets the stage and hands
 * beginDialogue the callback that shows card 1; after that, taps drive the scene. A touch goes
 * from the stage's handler to onTouchesBegan, which reads talk_.step and either shows card 2 or
 * ends the dialogue with a callback that changes to game_1_main. Leaving the stage resets the
 * shared state.
 */
#include "mission1/game_1_talk.h"

#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission1/fireman_talk.h"
#include "mission1/game_1_boy.h"
#include "mission1/game_1_main.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"

namespace {
// One frame serves the build, the entry, the back press and the exit, so these calls agree on
// their settings.
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_1_talk::createScene() { return sceneWith<game_1_talk>(); }

game_1_talk* game_1_talk::create() { return engine::createAutoreleased<game_1_talk>(); }

bool game_1_talk::init() {
    if (!engine::Layer::init()) return false;
    visible_ = engine::Director::getInstance()->getVisibleSize();
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* sender) { callbackClose(sender); });
    return true;
}

void game_1_talk::createBG() {
    const float W = visible_.width, H = visible_.height;
    beginDialogue(this, talk_, "img/game1/game01_bg_03.png", [this] { setTxt1(); });
    addTalkingCharacter<fireman_talk>(this, "lwf/fire_g1_man_big/fire_g1_man_big.lwf", 350, 400,
                                      engine::Vec2(W / 2 - 180, H / 2 - 210));
    // Added after the fireman: the boy is drawn over him where they overlap.
    boy_ = addTalkingCharacter<game_1_boy>(this, "lwf/fire_g1_boy_big/fire_g1_boy_big.lwf", 400, 400,
                                           engine::Vec2(W / 2 + 150, H / 2 - 220), 0.85f);
}

void game_1_talk::setTxt1() {
    sayCard("snd/game_1/game1_boy_%d.mp3", /*stopEffectsFirst=*/false);
    dropCard(this, talk_, 1, "img/game1/game01_obj_05_%d.png");
    // The boy's pointing arm is an instance of its own in his movie.
    if (boy_ && boy_->lwfNode) boy_->lwfNode->gotoAndPlay("game1_boy", "point");
}

void game_1_talk::setTxt2() {
    // Card 1 can be tapped while the boy's voice still sounds, so effects are stopped before the
    // answer plays.
    sayCard("snd/game_1/game1_txt_2_%d.mp3", /*stopEffectsFirst=*/true);
    dropCard(this, talk_, 2, "img/game1/game01_obj_06_%d.png");
}

void game_1_talk::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // A touch that misses the newest card ends here and leaves the step as it is.
    if (!tapsNewestCard(talk_, touches)) return;
    // Step 1 leads to card 2; any other step that passes the check above ends the dialogue, so a
    // third card would need its own branch here.
    if (talk_.step == 1)
        setTxt2();
    else
        endDialogue(this, talk_, [this] { moveNext(); });
}

void game_1_talk::moveNext() { changeScene<game_1_main>(); }

void game_1_talk::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
                          onTouchesBegan(touches);
                      }});
}

void game_1_talk::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_1_talk::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        // boy_ only borrows a child of the scene; it is cleared so that it cannot outlive the
        // sprite it points to.
        boy_ = nullptr;
        talk_ = {};
    });
}

game_1_talk::~game_1_talk() { engine::log("game_1_talk::~game_1_talk()"); }
