/*
 * Plays a short dialogue between two movie characters, one speech card at a time. beginDialogue
 * receives the first card as a callback; after that each accepted tap reads talk.step and either
 * brings the next card or ends the dialogue. The scene change hangs on endDialogue's callback, so
 * it follows the closing instead of cutting it off. The SpeechDialogue member carries the state
 * that the helpers and the tap handler share.
 */
#include "mission3/game_3_talk.h"

#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission/talking_character.h"
#include "mission3/game_3_boy.h"
#include "mission3/game_3_dooropen.h"
#include "mission3/game_3_man.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"

namespace {
// A key leaves with the night music still playing; the back button stops it.
const MissionFrame kFrame{.keyMusic = Music::Keep};
}  // namespace

engine::Scene* game_3_talk::createScene() { return sceneWith<game_3_talk>(); }

game_3_talk* game_3_talk::create() { return engine::createAutoreleased<game_3_talk>(); }

// --- building ---------------------------------------------------------------------

bool game_3_talk::init() {
    if (!engine::Layer::init()) return false;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_3_talk::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    // The first card is handed over as a callback, not shown here, so its moment is up to
    // beginDialogue.
    beginDialogue(this, talk, "img/game3/game03_bg_12.png", [this] { setTxt1(); });
    man = addTalkingCharacter<game_3_man>(this, "lwf/fire_g3_man_talk/fire_g3_man_talk.lwf", 400, 500,
                                          {W / 2 + 220, H / 2 - 240});
    // Added after him, the boy is drawn above him where they overlap.
    boy = addTalkingCharacter<game_3_boy>(this, "lwf/fire_g3_boy_talk/fire_g3_boy_talk.lwf", 350, 420,
                                          {W / 2 - 220, H / 2 - 240});
}

// --- the cards ----------------------------------------------------------------------

// The boy's own reaction label: its end brings him back to breathing.
void game_3_talk::boyTalks() {
    // Either the boy or his movie may be missing; the card and its voice then go on without the
    // reaction.
    if (boy && boy->lwfNode) boy->lwfNode->gotoAndPlay(game_3_boy::kRole.instance, "touch");
}

void game_3_talk::setTxt1() {
    // No card comes before this one, so there is no earlier line to stop. The later two pass true
    // because a tap can come while the previous voice is still playing.
    sayCard("snd/game_3/game3_talk_boy_1_%d.mp3", /*stopEffectsFirst=*/false);
    dropCard(this, talk, 1, "img/game3/game03_obj_01_%d.png");
    boyTalks();
}

void game_3_talk::setTxt3() {
    sayCard("snd/game_3/game3_talk_boy_2_%d.mp3", /*stopEffectsFirst=*/true);
    boyTalks();
    dropCard(this, talk, 3, "img/game3/game03_obj_03_%d.png");
}

// The one card that leaves the boy's movie alone, since its line is the man's.
void game_3_talk::setTxt4() {
    sayCard("snd/game_3/game3_talk_man_2_%d.mp3", /*stopEffectsFirst=*/true);
    dropCard(this, talk, 4, "img/game3/game03_obj_04_%d.png");
}

// Reached through endDialogue's callback in the tap handler, not from a tap directly.
void game_3_talk::moveNext() { changeScene<game_3_dooropen>(); }

// --- taps ---------------------------------------------------------------------------

void game_3_talk::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame, {.began = [this](const auto& touches, auto*) { onTouchesBegan(touches); }});
}

void game_3_talk::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // A touch that misses the newest card changes nothing, so the dialogue cannot be skipped by
    // tapping elsewhere.
    if (!tapsNewestCard(talk, touches)) return;
    // Steps carry the card numbers: 1 leads to 3, 3 leads to 4, and 4 falls to the default, which
    // ends the dialogue. A card added to the sequence needs its own case here, or a tap on it ends
    // the scene.
    switch (talk.step) {
    case 1: setTxt3(); break;
    case 3: setTxt4(); break;
    default: endDialogue(this, talk, [this] { moveNext(); }); break;
    }
}

// --- leaving --------------------------------------------------------------------------

void game_3_talk::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

// No cleanup step is passed: this scene keeps no shared pointer and schedules no update of its
// own.
void game_3_talk::onExit() { leaveMissionStage(this, kFrame, nullptr); }

game_3_talk::~game_3_talk() { engine::log("game_3_talk::~game_3_talk()"); }
