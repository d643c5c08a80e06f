/*
 * Runs a quiz in rounds. createBG mixes the question order, places the figures and sets timers,
 * the last of which calls createBalloon to show a question with three answer balloons. A tapped
 * balloon reaches checkAnswer through the shared pointer; it judges the answer against
 * questionOrder at currentIdx, moves the index on and clears the round. After a wrong answer a
 * timer brings the next question, while after a right one the word card asks for it.
 */
#include "mission2/game_2_main.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission2/game_2_cat.h"
#include "mission2/game_2_item.h"
#include "mission2/game_2_ladder.h"
#include "mission2/popup_card.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/iris.h"

namespace {
// The balloons find the quiz through this pointer. It is set in init and cleared on leaving, so it
// may be null.
game_2_main* s_shared = nullptr;
const MissionFrame kFrame{.back = MissionFrame::Back::GiveUp, .entryAd = MissionFrame::EntryAd::VisitCount};

void playEffect(const std::string& path) { engine::Audio::get().playEffect(path); }
}  // namespace

// Picks three neighbours from the order, with question i at rightPlace (0 left, 1 middle, 2
// right). As the order holds each number once, the three answers differ. With i = 5 and rightPlace
// 1 the result is the entries at 4, 5 and 6.
std::array<int, 3> quizAnswers(const QuizOrder& order, int i, int rightPlace) {
    const auto O = [&order](int k) { return order[static_cast<size_t>(k)]; };
    switch (rightPlace) {
    // The wrong answers are the next two entries; from i = 12 on they would run past the last
    // index, 13, so the two before are taken: i = 12 uses 12, 11 and 10.
    case 0: return i <= 11 ? std::array{O(i), O(i + 1), O(i + 2)} : std::array{O(i), O(i - 1), O(i - 2)};
    case 1:
        // The first and the last question lack a neighbour on one side and borrow the second one
        // from the other side.
        if (i == 0) return {O(1), O(0), O(2)};
        if (i == kQuizQuestions - 1) return {O(12), O(13), O(11)};
        return {O(i - 1), O(i), O(i + 1)};
    // The wrong answers come from behind once i is at least 3; before that they come from ahead,
    // so i = 0 gives the entries at 1, 2 and 0.
    default: return i >= 3 ? std::array{O(i - 1), O(i - 2), O(i)} : std::array{O(i + 1), O(i + 2), O(i)};
    }
}

engine::Scene* game_2_main::createScene() { return sceneWith<game_2_main>(); }

game_2_main* game_2_main::create() { return engine::createAutoreleased<game_2_main>(); }

game_2_main* game_2_main::sharedgame_2_main() { return s_shared; }

bool game_2_main::init() {
    if (!engine::Layer::init()) return false;
    point = 0;
    // Set only after the layer is ready, and before createBG builds the scene.
    s_shared = this;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    W = size.width;
    H = size.height;
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_2_main::createBG() {
    hole = addIris(this);
    openIris(hole, 1.5f);

    currentIdx = 0;
    // Seeded before the mixing, the cat's draw and the later choices, which all take their numbers
    // from std::rand.
    std::srand(static_cast<unsigned>(engine::WallClock::now()));
    for (int i = 0; i < kQuizQuestions; ++i) questionOrder[static_cast<size_t>(i)] = i + 1;
    // Only the first five are mixed: questions 1 to 5 always come first.
    for (int n = 0; n < 3 * kQuizRightAnswers; ++n) {
        const int a = std::rand() % kQuizRightAnswers;
        const int b = std::rand() % kQuizRightAnswers;
        // Swaps only move entries around, so no question is lost or doubled; when a equals b
        // nothing changes.
        std::swap(questionOrder[static_cast<size_t>(a)], questionOrder[static_cast<size_t>(b)]);
    }

    frontPicture = addPicture(this, "img/game2/game02_bg_05.png", {W / 2 - 40, H / 2 - 100}, 10);
    addPicture(this, "img/game2/game02_bg_02.png", {W / 2, H / 2}, 0);

    ladder = game_2_ladder::gameWithName("lwf/fire_g2_sadari/fire_g2_sadari.lwf", 250, 420);
    // He starts below the screen at -210, waits 1 s and climbs 400 in 2 s, coming to rest at 190.
    ladder->setPosition(W / 2 + 360, -210);
    addChild(ladder, 1);
    ladder->lwfNode->gotoAndPlay("sadari_man", "breath");
    ladder->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::MoveBy::create(2.0f, engine::Vec2(0, 400)),
    }));

    // The ending shows the cat drawn here; the quiz itself always shows cat 5.
    Management::sharedManagement()->catNo = std::rand() % 5 + 1;
    catType = 5;
    cat = game_2_cat::gameWithName("lwf/fire_g2_cat_05/fire_g2_cat_05.lwf", 250, 400, catType);
    cat->setPosition(W / 2 - 260, H / 2 + 60);
    // The cat at level 12 is in front of the front picture at 10, while the paw at 9 is behind it.
    // The board and the balloons at 15 cover them all.
    addChild(cat, 12);
    addPicture(this, "img/game2/game02_obj_catpaw_04.png", {W / 2 - 185, H / 2 + 40}, 9);

    runAfter(this, 1.5f, [this] { saytxt(); });
    runAfter(this, 4.0f, [this] { saytxt2(); });
    // The first question waits until both voices have had time to start, at 1.5 s and 4 s.
    runAfter(this, 8.0f, [this] { createBalloon(); });
}

void game_2_main::onEnter() {
    engine::Layer::onEnter();
    // The quiz's own touches do nothing: the balloons answer.
    enterMissionStage(this, kFrame);
}

// --- questions ---------------------------------------------------------------------------

void game_2_main::createBalloon() {
    const int question = questionOrder[static_cast<size_t>(currentIdx)];

    questionBoard = engine::Sprite::create("img/game2/game02_bg_03.png");
    questionBoard->setPosition(W / 2 + 40, H / 2 + 150);
    addChild(questionBoard, 15);
    // Both coordinates come from the board's width.
    const float bw = questionBoard->getContentSize().width;
    engine::Sprite* picture = engine::Sprite::create(engine::format("img/game2/g2_que_%02d.png", question));
    // The position is in the board's own coordinates: with a width of 400 the picture sits at
    // (240, 175). As a child it grows and leaves with the board.
    picture->setPosition(bw / 2 + 40, bw / 2 - 25);
    questionBoard->addChild(picture, 1);
    questionBoard->setScale(0);
    questionBoard->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.3f, 1.1f),
        engine::ScaleTo::create(0.1f, 0.95f),
        engine::ScaleTo::create(0.1f, 1.0f),
    }));

    const float xs[3] = {W / 2 - 350, W / 2 - 100, W / 2 + 150};
    for (size_t k = 0; k < 3; ++k) {
        balloons[k] = game_2_item::gameWithName("img/game2/game02_bg_04.png");
        // The balloons start below the screen; the rise of 310 and the settling back of 10 take
        // them from -150 to 150.
        balloons[k]->setPosition(xs[k], -150);
        addChild(balloons[k].get(), 15);
    }

    const std::array<int, 3> answers = quizAnswers(questionOrder, currentIdx, std::rand() % 3);
    const float rise[3] = {1.2f, 1.6f, 1.8f};
    for (size_t k = 0; k < 3; ++k) {
        game_2_item* balloon = balloons[k].get();
        // The number is the same one that picks the answer picture below, so what the child sees
        // is what checkAnswer compares.
        balloon->answerNo = answers[k];
        // Counted from 1, unlike k and the place handed to quizAnswers.
        balloon->position = static_cast<int>(k) + 1;
        const float w = balloon->getContentSize().width;
        engine::Sprite* answer = engine::Sprite::create(engine::format("img/game2/g2_menu_%02d.png", answers[k]));
        answer->setPosition(w / 2, w / 2);
        balloon->addChild(answer, 1);
        balloon->runAction(engine::Sequence::create({
            engine::DelayTime::create(rise[k]),
            engine::MoveBy::create(0.15f, engine::Vec2(0, 310)),
            engine::MoveBy::create(0.15f, engine::Vec2(0, -10)),
        }));
    }

    playEffect(engine::format("snd/game_2/cat0%d.mp3", std::rand() % 3 + 1));
    // The pops come at 1.2 s, 1.6 s and 2.0 s; the first two fall together with the start of the
    // first two rises.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(1.2f),
        engine::CallFunc::create([this] { playpopsound(); }),
        engine::DelayTime::create(0.4f),
        engine::CallFunc::create([this] { playpopsound(); }),
        engine::DelayTime::create(0.4f),
        engine::CallFunc::create([this] { playpopsound(); }),
    }));
}

// value is the answer on the tapped balloon and position its place, 1 to 3. Either result moves on
// to the next question, so a missed one is not asked again straight away.
void game_2_main::checkAnswer(int value, int position) {
    for (const auto& balloon : balloons) {
        if (!balloon) continue;
        // All are locked before anything else happens, so a second tap during the animations
        // cannot answer again.
        balloon->locked = 1;
        if (balloon->position != position) dropBalloon(balloon.get(), 0);
    }
    // Read before advance moves currentIdx, which would otherwise make this the next question.
    const int question = questionOrder[static_cast<size_t>(currentIdx)];
    if (value == question) {
        engine::log("right");
        playEffect(engine::format("snd/game_2/game2_right_%d_%d.mp3", std::rand() % 4 + 1, languageBit()));
        if (popup_card* card = popup_card::create()) {
            card->index = question;
            card->show();
        }
        ladder->playGoodAni();
        // Only right answers count, while currentIdx also moves on after a wrong one, so the two
        // can differ.
        ++point;
        advance();
        for (const auto& balloon : balloons)
            if (balloon) dropBalloon(balloon.get(), 1.0f);
        runAfter(this, 1.0f, [this] { removeBalloon(); });
        // The word card asks for the next question when it is closed.
        return;
    }
    engine::log("wrong");
    playEffect(engine::format("snd/game_2/cat_angey_0%d.mp3", std::rand() % 3 + 1));
    runAfter(this, 1.0f, [this] { sayWrong(); });
    cat->playWrongAni();
    ladder->playWrongAni();
    advance();
    runAfter(this, 2.0f, [this] { removeBalloon(); });
    // The new question must come after removeBalloon at 2 s: questionBoard holds one board, and a
    // new one made earlier would be removed in place of the old. The last balloon is also down by
    // then, at 2.15 s.
    runAfter(this, 3.0f, [this] { createBalloon(); });
    // The tapped balloon stays up for 2 s, twice as long as after a right answer; the other two
    // were already sent down by the first loop.
    for (const auto& balloon : balloons)
        if (balloon) dropBalloon(balloon.get(), 2.0f);
}

void game_2_main::advance() {
    // After the last index, 13, it wraps to 0 and the order starts over unmixed.
    currentIdx = (currentIdx + 1) % kQuizQuestions;
    engine::log("point [%d] currentIdx [%d]", point, currentIdx);
}

void game_2_main::dropBalloon(game_2_item* balloon, float delay) {
    // The fall of 300 undoes the net rise, 310 - 10, and takes the balloon back to -150 before it
    // leaves its parent.
    balloon->runAction(engine::Sequence::create({
        delay > 0 ? engine::DelayTime::create(delay) : nullptr,
        engine::MoveBy::create(0.15f, engine::Vec2(0, -300)),
        engine::RemoveSelf::create(),
    }));
}

void game_2_main::removeBalloon() {
    // Without a board there is nothing to clear; setting the pointer to null below makes a
    // repeated call harmless.
    if (!questionBoard) return;
    questionBoard->removeFromParentAndCleanup(true);
    questionBoard = nullptr;
}

// --- voices ------------------------------------------------------------------------------

void game_2_main::playpopsound() { playPop(); }

void game_2_main::saytxt() { playVoice("snd/game_2/game2_call_%d.mp3"); }

void game_2_main::saytxt2() { playVoice("snd/game_2/game2_start_%d.mp3"); }

void game_2_main::sayWrong() {
    playEffect(engine::format("snd/game_2/game2_wrong_%d_%d.mp3", std::rand() % 4 + 1, languageBit()));
}

// --- leaving -----------------------------------------------------------------------------

void game_2_main::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_2_main::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        // Cleared only if it still points here, so that a newer quiz that has already registered
        // itself keeps its place.
        if (s_shared == this) s_shared = nullptr;
        for (auto& balloon : balloons) balloon.reset();
        questionBoard = nullptr;
    });
}

game_2_main::~game_2_main() {
    // Covers a quiz that was built, and so registered in init, but is destroyed without having
    // gone through onExit.
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_2_main::~game_2_main()");
}
