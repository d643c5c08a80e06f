// The word card of mission 2's quiz on the real game: its wait and drop,
// touches passing to the quiz while it is above the centre, its word, its
// closing and what that asks of the quiz, and a card still up when the quiz
// is left.
#include "mission2_fixture.h"

#include <algorithm>
#include <climits>
#include <set>

#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "mission2/game_2_item.h"
#include "mission2/game_2_main.h"
#include "mission2/popup_card.h"

namespace {

// Answers quiz questions rightly and watches the word card that follows, from its wait above the
// window through its drop to its closing. SetUp opens the quiz, and answerRight waits for the
// balloons, taps the right one and restarts the clock at the card's entry, so the times in the
// tests are the card's own. The card waits 1 s and rests by 1.8 s; until then touches pass through
// to the quiz. At rest a tap on it speaks the word and a tap beside it closes it, which makes the
// quiz go on.
class Mission2CardTest : public Mission2Fixture {
protected:
    game_2_main* quiz = nullptr;
    float W = 0, H = 0;

    void SetUp() override {
        Mission2Fixture::SetUp();
        launch();
        quiz = openScene<game_2_main>();
        ASSERT_NE(quiz, nullptr);
        W = engine::Director::getInstance()->getVisibleSize().width;
        H = engine::Director::getInstance()->getVisibleSize().height;
        atSecond(8.0);
    }
    // currentIdx is a place in the drawn order, not the question itself. Tests read the number
    // before answering, so it can be held against the card's picture and word.
    int question() const { return quiz->questionOrder[static_cast<size_t>(quiz->currentIdx)]; }
    // Answers the question on show rightly once its balloons rest; times
    // then count from that tap. Returns the card.
    popup_card* answerRight() {
        // Waits for the third balloon to stand at y 150 with no action left, as a tap on a balloon
        // in motion could miss. The limit of 400 frames ends the wait if that never comes.
        for (int i = 0; i < 400 && !(quiz->balloons[2] && quiz->balloons[2]->getPositionY() == 150 &&
                                     quiz->balloons[2]->getNumberOfRunningActions() == 0);
             ++i)
            frames(1);
        for (const auto& balloon : quiz->balloons)
            if (balloon->answerNo == question()) {
                tap(centreOf(balloon.get()));
                break;
            }
        frames(1);
        // Moves the zero of atSecond to the card's entry: atSecond(1.0) now means one second after
        // the card came. Without an answer there is no such event and no card, so callers check
        // the returned pointer first.
        builtAt = frameOf("enter popup_card");
        return dynamic_cast<popup_card*>(find("popup_card"));
    }
    void closeCard() { tap(60, 300); }  // beside the card, on nothing else
    engine::Vec2 backButton() const { return {60, H - 60}; }
};

TEST_F(Mission2CardTest, WaitsASecondAboveTheWindowThenBouncesInWithoutEverGoingBelowTheCentre) {
    // Read before answering, so the expected number does not depend on what the answer changes in
    // the quiz.
    const int q = question();
    popup_card* card = answerRight();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->index, q);
    EXPECT_EQ(card->card->getFile(), engine::format("img/game2/g2_card_%02d.png", q));
    EXPECT_EQ(card->getParent(), engine::Director::getInstance()->getRunningScene());
    // The highest z order there is, so the card is drawn above the quiz, which is its sibling in
    // the running scene.
    EXPECT_EQ(card->getLocalZOrder(), INT_MAX);
    EXPECT_EQ(card->getChildrenCount(), 1u) << "no dim behind the card";
    EXPECT_EQ(card->card->getPosition(), engine::Vec2(W / 2, H + 400));
    EXPECT_EQ(card->card->getOpacity(), 255);
    atSecond(1.0);
    EXPECT_EQ(card->card->getPosition(), engine::Vec2(W / 2, H + 400));
    // Starts at the waiting height and sinks with the card. Sampling each frame catches a dip that
    // a look at the final position would miss.
    float lowest = H + 400;
    // 108 frames are 1.8 s, so the loop watches the 48 frames between the end of the wait and the
    // landing.
    while (frame() < builtAt + 108) {
        frames(1);
        lowest = std::min(lowest, card->card->getPositionY());
    }
    EXPECT_GE(lowest, H / 2) << "the bounce never carries it below its target";
    EXPECT_EQ(card->card->getPosition(), engine::Vec2(W / 2, H / 2));
    EXPECT_EQ(card->card->getNumberOfRunningActions(), 0u);
    // Well inside the window.
    engine::Rect box = card->card->getBoundingBox();
    EXPECT_TRUE(box.minX() > 0 && box.maxX() < W && box.minY() > 0 && box.maxY() < H);
}

TEST_F(Mission2CardTest, TouchesGoOnToTheQuizWhileTheCardIsAboveSoTheBackButtonWorks) {
    popup_card* card = answerRight();
    ASSERT_NE(card, nullptr);
    // Between the end of the wait at 1.0 s and the landing at 1.8 s, so the card is visibly
    // falling.
    atSecond(1.3);
    ASSERT_GT(card->card->getPositionY(), H / 2);
    clearTrace();
    // The card neither closes nor speaks here, since it answers touches once it has landed.
    tap(card->card->getPosition());  // on the falling card itself
    tap(backButton());
    frames(1);
    EXPECT_FALSE(hasEvent("exit popup_card"));
    EXPECT_TRUE(eventsStartingWith({"sfx snd/word/"}).empty());
    EXPECT_TRUE(hasEvent("enter popup_giveup")) << "the back button under the card still answers";
}

TEST_F(Mission2CardTest, TapOnTheCardAtRestSaysItsWordEachTimeItsPulseHasEnded) {
    const int q = question();
    popup_card* card = answerRight();
    ASSERT_NE(card, nullptr);
    atSecond(2.0);
    clearTrace();
    const std::string word = engine::format("sfx snd/word/word_%d.mp3", q);
    tap(W / 2, H / 2);
    frames(1);
    EXPECT_EQ(eventsStartingWith({"sfx"}).size(), 1u);
    // The space after the file name ends the match there, and a result of 0 from rfind means the
    // entry begins with it.
    EXPECT_EQ(eventsStartingWith({"sfx"})[0].rfind(word + " ", 0), 0u);
    wait(0.15);
    // The pulse is at its peak of 1.2 here. A quarter of a second later it is back at 1.0, and the
    // card counts as at rest for the next tap.
    EXPECT_FLOAT_EQ(card->card->getScale(), 1.2f);
    wait(0.25);
    EXPECT_FLOAT_EQ(card->card->getScale(), 1.0f);
    tap(W / 2, H / 2 + 100);
    frames(1);
    // The trace was not cleared between the taps, so two entries mean one word for each.
    EXPECT_EQ(eventsStartingWith({word}).size(), 2u);
    EXPECT_EQ(find("popup_card"), card) << "the card stays up while it talks";
}

TEST_F(Mission2CardTest, TapOnThePulsingCardClosesIt) {
    popup_card* card = answerRight();
    ASSERT_NE(card, nullptr);
    atSecond(2.0);
    tap(W / 2, H / 2);
    // Five frames lie well inside the pulse, which takes up to 0.4 s. A tap now is treated like
    // one beside the card: it closes and says nothing.
    frames(5);
    clearTrace();
    tap(W / 2, H / 2);
    frames(1);
    // The card is freed by now, so its end is read from the log and not through the pointer.
    EXPECT_TRUE(hasEvent("log popup_card::~popup_card()"));
    EXPECT_TRUE(eventsStartingWith({"sfx snd/word/"}).empty());
}

TEST_F(Mission2CardTest, TapBesideTheLandedCardClosesItAndTheNextQuestionComesAtOnce) {
    ASSERT_NE(answerRight(), nullptr);
    atSecond(2.0);
    clearTrace();
    closeCard();
    frames(1);
    std::vector<std::string> seen =
        eventsStartingWith({"sfx snd/sfx/pop_small.wav", "exit popup_card", "sfx snd/game_2/cat0"});
    // The three events must come in this order: the pop, the card leaving, then the next
    // question's voice, all within the frame after the tap.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].rfind("sfx snd/sfx/pop_small.wav", 0), 0u);
    EXPECT_EQ(seen[1], "exit popup_card");
    EXPECT_EQ(seen[2].rfind("sfx snd/game_2/cat0", 0), 0u) << "the next question at once";
    EXPECT_TRUE(hasEvent("log popup_card::~popup_card()"));
    EXPECT_EQ(find("popup_card"), nullptr);
    ASSERT_NE(quiz->questionBoard, nullptr);
    EXPECT_EQ(quiz->currentIdx, 1);
    EXPECT_EQ(quiz->balloons[0]->locked, 0);
    // The new balloons start below the window and rise 1.2 s later, so the 1.5 s wait below
    // catches them on their way up.
    EXPECT_EQ(quiz->balloons[0]->getPositionY(), -150);
    wait(1.5);
    EXPECT_GT(quiz->balloons[0]->getPositionY(), 0) << "its balloons rise from 1.2 s on";
}

// Closing a card is what moves the quiz on, so each round has to close its own before the next
// answer.
TEST_F(Mission2CardTest, FiveRightAnswersAreQuestionsOneToFiveAndTheFifthCardOpensTheEnding) {
    std::set<int> asked;
    for (int n = 1; n <= 5; ++n) {
        asked.insert(question());
        ASSERT_NE(answerRight(), nullptr) << n;
        EXPECT_EQ(quiz->point, n);
        atSecond(2.0);
        clearTrace();
        closeCard();
        frames(1);
    }
    // A set drops repeats, so five entries after five rounds prove that no question came twice.
    EXPECT_EQ(asked, (std::set<int>{1, 2, 3, 4, 5}));
    // Covers the time since the last clearing, just before the fifth card closed; the earlier
    // rounds did ask a next question.
    EXPECT_TRUE(eventsStartingWith({"sfx snd/game_2/cat0"}).empty()) << "no sixth question";
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter game_2_ending"));
    EXPECT_TRUE(hasEvent("log game_2_main::~game_2_main()"));
    EXPECT_FALSE(hasEvent("bgm-stop"));
}

TEST_F(Mission2CardTest, GiveUpYesOverADroppingCardFreesTheCardWithTheScene) {
    ASSERT_NE(answerRight(), nullptr);
    // The card is still in its one second wait, so the back button beneath it can be reached.
    atSecond(0.5);
    tap(backButton());
    frames(1);
    ASSERT_TRUE(hasEvent("enter popup_giveup"));
    atSecond(1.4);  // the give-up board has landed; the card is still coming down
    clearTrace();
    tap(W / 2 - 190, H / 2 + 30);  // yes
    wait(1.5);
    EXPECT_TRUE(hasEvent("log popup_card::~popup_card()"));
    EXPECT_TRUE(hasEvent("log popup_giveup::~popup_giveup()"));
    EXPECT_TRUE(hasEvent("enter f1_main"));
}

// The key gets past the resting card, which holds touches but not keys, and leaving the scene has
// to free the card as well.
TEST_F(Mission2CardTest, AKeyWhileTheCardRestsLeavesForTheGroundFloorAndFreesIt) {
    ASSERT_NE(answerRight(), nullptr);
    atSecond(2.0);
    clearTrace();
    key(engine::kKeyBack);
    wait(1.5);
    EXPECT_TRUE(hasEvent("log popup_card::~popup_card()"));
    EXPECT_TRUE(hasEvent("bgm-stop"));
    EXPECT_TRUE(hasEvent("enter f1_main"));
}

}  // namespace
