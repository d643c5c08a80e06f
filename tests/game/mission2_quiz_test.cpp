// Mission 2's picture quiz on the real game: its opening, the order of the
// questions, the arrangement of the balloons at every index, right and
// wrong answers with their locks and timings, the cat and the ladder
// fireman, the entry ad, and the way out with everything missing.
#include "mission2_fixture.h"

#include <algorithm>
#include <set>

#include "engine/input/touch.h"
#include "engine/movie/movie.h"
#include "mission2/game_2_cat.h"
#include "mission2/game_2_item.h"
#include "mission2/game_2_ladder.h"
#include "mission2/game_2_main.h"

namespace {

// Opens the quiz on demand, so a test can set the time or remove the assets before launching. The
// helpers read the running scene at each call, so their answers change as soon as currentIdx or
// the balloons do.
class Mission2QuizTest : public Mission2Fixture {
protected:
    game_2_main* quiz = nullptr;

    void openQuiz() {
        quiz = openScene<game_2_main>();
        ASSERT_NE(quiz, nullptr);
    }
    // Null while no balloon stands at that place, as before the first question.
    game_2_item* balloon(int place) const { return quiz->balloons[static_cast<size_t>(place)].get(); }
    // The question's number, not its index: with an order beginning 3, 1, ... index 0 gives 3.
    int question() const { return quiz->questionOrder[static_cast<size_t>(quiz->currentIdx)]; }
    // The place (0 left .. 2 right) of the balloon carrying the right answer.
    int rightPlace() const {
        for (int k = 0; k < 3; ++k)
            if (balloon(k)->answerNo == question()) return k;
        return -1;
    }
    // The next place to the right, wrapping round: right answer at 2 gives 0, at 0 gives 1.
    int wrongPlace() const { return (rightPlace() + 1) % 3; }
    // Waits until the question's balloons have risen and rest at y 150.
    void untilBalloonsRest() {
        // The height alone is not enough, because a balloon passes 150 on its way up to 160 before
        // it settles back, so its actions must have ended too. Place 2 rises last, so once it
        // rests the others do as well. The cap of 400 frames keeps a missing balloon from hanging
        // the test.
        for (int i = 0; i < 400 && !(balloon(2) && balloon(2)->getPositionY() == 150 &&
                                     balloon(2)->getNumberOfRunningActions() == 0);
             ++i)
            frames(1);
        ASSERT_EQ(balloon(2)->getPositionY(), 150);
    }
    bool onStage(const engine::Node* node) const { return node && node->isRunning(); }
    std::string label(const engine::Movie* movie, const std::string& instance) const {
        return movie->getInstance(instance).label;
    }
};

// --- the balloons' arrangement --------------------------------------------------------

TEST(Mission2QuizArrangement, WrongAnswersAreTheNeighboursInTheOrderAtEveryIndexAndPlace) {
    // The numbers start at 101 so that they can't be mistaken for indices: an answer of 12 instead
    // of 113 would show at once.
    QuizOrder order;
    for (int k = 0; k < kQuizQuestions; ++k) order[static_cast<size_t>(k)] = 101 + k;  // O[k] = 101 + k
    // The wrong answers are the two following entries where they exist, otherwise neighbours from
    // before. Index 12 at place 0 has only one entry after it, so it takes 11 and 10, and the
    // expected numbers are 113, 112, 111. In the middle place the neighbours are one on each side,
    // except at the two ends of the order.
    struct Case {
        int i, place;
        std::array<int, 3> indices;  // left, middle, right as indices into the order
    } cases[] = {
        {0, 0, {0, 1, 2}},    {11, 0, {11, 12, 13}}, {12, 0, {12, 11, 10}}, {13, 0, {13, 12, 11}},
        {0, 1, {1, 0, 2}},    {1, 1, {0, 1, 2}},     {12, 1, {11, 12, 13}}, {13, 1, {12, 13, 11}},
        {0, 2, {1, 2, 0}},    {2, 2, {3, 4, 2}},     {3, 2, {2, 1, 3}},     {13, 2, {12, 11, 13}},
    };
    for (const Case& c : cases) {
        std::array<int, 3> expected{};
        for (size_t k = 0; k < 3; ++k) expected[k] = 101 + c.indices[k];
        EXPECT_EQ(quizAnswers(order, c.i, c.place), expected) << "index " << c.i << " place " << c.place;
    }
    // Everywhere: the right one at its place, two others, all inside the order.
    for (int i = 0; i < kQuizQuestions; ++i)
        for (int place = 0; place < 3; ++place) {
            std::array<int, 3> a = quizAnswers(order, i, place);
            EXPECT_EQ(a[static_cast<size_t>(place)], 101 + i);
            // A set drops duplicates, so a size of 3 means no answer is offered twice.
            EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), 3u) << "index " << i << " place " << place;
            for (int n : a) EXPECT_TRUE(n >= 101 && n <= 114);
        }
}

// --- the opening ---------------------------------------------------------------------

TEST_F(Mission2QuizTest, OpensWithTheIrisTheClimbingFiremanTwoVoicesAndTheFirstQuestionAtEightSeconds) {
    launch();
    openQuiz();
    const float W = engine::Director::getInstance()->getVisibleSize().width;
    EXPECT_EQ(label(quiz->ladder->lwfNode, "sadari_man"), "breath");
    EXPECT_EQ(quiz->cat->catNumber, 5);
    EXPECT_EQ(quiz->catType, 5);
    EXPECT_EQ(quiz->cat->lwfNode->getPath(), "lwf/fire_g2_cat_05/fire_g2_cat_05.lwf");
    EXPECT_EQ(label(quiz->cat->lwfNode, "game2_cat5"), "breath");
    const int catNo = Management::sharedManagement()->catNo;
    // catNo is drawn from 1 to 5 independently of the cat on stage, which is number 5 whatever was
    // drawn.
    EXPECT_TRUE(catNo >= 1 && catNo <= 5) << catNo;

    engine::Node* hole = irisHole(quiz);
    ASSERT_NE(hole, nullptr);
    atSecond(1.5);
    EXPECT_EQ(hole->getScale(), 0) << "still shut when its wait ends";
    atSecond(2.0);
    // The climb runs from -210 to 190, a way of 400, so half of it is 200 and the fireman stands
    // at -10 at 2.0 s; at 3.0 s he has arrived.
    EXPECT_EQ(quiz->ladder->getPosition(), engine::Vec2(W / 2 + 360, -10)) << "half-way up from -210";
    atSecond(2.75);
    EXPECT_FLOAT_EQ(hole->getScale(), 2.2f);
    atSecond(3.0);
    EXPECT_EQ(quiz->ladder->getPositionY(), 190);
    atSecond(7.9);
    // Looking at 7.9 s and again at 8.0 s pins the first question between the two moments.
    EXPECT_EQ(quiz->questionBoard, nullptr);
    EXPECT_EQ(find("game_2_item"), nullptr);
    atSecond(8.0);
    ASSERT_NE(quiz->questionBoard, nullptr);
    EXPECT_EQ(secondsOf("sfx snd/game_2/game2_call_0.mp3"), 1.5);
    EXPECT_EQ(secondsOf("sfx snd/game_2/game2_start_0.mp3"), 4.0);
    EXPECT_EQ(secondsOf("sfx snd/game_2/cat0"), 8.0);
}

// Each start time gets its own launch. The first five entries are compared sorted, so any mix of 1
// to 5 passes, while 6 to 14 must follow in their plain order.
TEST_F(Mission2QuizTest, FirstFiveQuestionsAreOneToFiveInAnOrderTheTimeDecidesAndCatNoIsDrawnAtEachBuild) {
    std::set<std::vector<int>> mixes;
    std::set<int> cats;
    for (const char* time : {"2016-06-01 10:00:00", "2016-06-01 10:00:07", "2017-03-02 18:30:41",
                             "2018-11-20 08:15:13", "2019-01-09 23:59:58"}) {
        // Must be set before the launch, which starts the game with this clock.
        options.time = time;
        launch();
        openQuiz();
        std::vector<int> first(quiz->questionOrder.begin(), quiz->questionOrder.begin() + 5);
        std::vector<int> rest(quiz->questionOrder.begin() + 5, quiz->questionOrder.end());
        std::vector<int> sorted = first;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5})) << time;
        EXPECT_EQ(rest, (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14})) << time;
        mixes.insert(first);
        cats.insert(Management::sharedManagement()->catNo);
        EXPECT_EQ(quiz->cat->catNumber, 5);
    }
    // Two different mixes among the five times are enough; some of them may draw the same order.
    EXPECT_GT(mixes.size(), 1u) << "the order is drawn anew from the time";
    EXPECT_GT(cats.size(), 1u) << "catNo is drawn anew at each build";
}

TEST_F(Mission2QuizTest, BalloonsRiseOneAfterAnotherWithThreePopsAndRestAtOneHundredFifty) {
    launch();
    openQuiz();
    atSecond(8.0);
    const float W = engine::Director::getInstance()->getVisibleSize().width;
    // The places are 250 apart, which is why a balloon narrower than 250 can't reach its
    // neighbour.
    const float xs[3] = {W / 2 - 350, W / 2 - 100, W / 2 + 150};
    for (int k = 0; k < 3; ++k) {
        ASSERT_NE(balloon(k), nullptr);
        EXPECT_EQ(balloon(k)->getPosition(), engine::Vec2(xs[k], -150));
        EXPECT_EQ(balloon(k)->position, k + 1);
        EXPECT_LT(balloon(k)->getContentSize().width, 250) << "balloons never overlap";
    }
    EXPECT_EQ(quiz->questionBoard->getScale(), 0);
    atSecond(8.5);
    EXPECT_FLOAT_EQ(quiz->questionBoard->getScale(), 1.0f);
    // Each starts at 1.2, 1.6 and 1.8 s, up by 310 in 0.15 s, back by 10 in 0.15 s.
    struct Sample {
        double t;
        float y[3];
    } samples[] = {{9.2, {-150, -150, -150}}, {9.35, {160, -150, -150}}, {9.6, {150, -150, -150}},
                   {9.75, {150, 160, -150}},  {9.8, {150, 160 - 10.0f / 3, -150}}, {9.95, {150, 150, 160}},
                   {10.1, {150, 150, 150}}};
    // Times count from the scene's entry and the question comes at 8.0 s, so the balloons start at
    // 9.2, 9.6 and 9.8 s. At 9.8 s the middle one has spent 0.05 s of its 0.15 s going back, a
    // third of 10, and stands at about 156.67, while the right one is only about to leave -150.
    for (const Sample& sample : samples) {
        atSecond(sample.t);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(balloon(k)->getPositionY(), sample.y[k], 0.01) << sample.t << " " << k;
    }
    std::vector<double> pops = timesOf("sfx snd/sfx/pop_small.wav");
    // Fatal, because the lines below index the list.
    ASSERT_EQ(pops.size(), 3u);
    EXPECT_DOUBLE_EQ(pops[0], 9.2);
    EXPECT_NEAR(pops[1], 9.6, 1e-9);
    // The pops are 0.4 s apart, so the third sounds at 10.0 s, 0.2 s after its balloon has started
    // to rise.
    EXPECT_NEAR(pops[2], 10.0, 1e-9);
}

TEST_F(Mission2QuizTest, WrongAnswersWalkEveryIndexWithItsArrangementAndWrapThirteenToZero) {
    launch();
    openQuiz();
    atSecond(8.0);
    // Runs one pass more than there are questions, so the last pass meets index 0 again after the
    // wrap.
    for (int i = 0; i <= kQuizQuestions; ++i) {
        SCOPED_TRACE("question at index " + std::to_string(i % kQuizQuestions));
        untilBalloonsRest();
        ASSERT_EQ(quiz->currentIdx, i % kQuizQuestions);
        const int place = rightPlace();
        ASSERT_GE(place, 0);
        // The place is read from the scene and the rest computed by quizAnswers, so this checks
        // that the quiz lays its balloons out by that function; the arrangement test above checks
        // the function itself.
        const std::array<int, 3> expected = quizAnswers(quiz->questionOrder, quiz->currentIdx, place);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(balloon(k)->answerNo, expected[static_cast<size_t>(k)]);
        clearTrace();
        tap(centreOf(balloon(wrongPlace())));
        frames(1);
        EXPECT_TRUE(hasEvent("log wrong"));
        // The index moves on with the tap itself, long before the next question appears, and the
        // points stay at 0. At index 13 the logged index is already 0.
        EXPECT_TRUE(hasEvent("log point [0] currentIdx [" + std::to_string((i + 1) % kQuizQuestions) + "]"));
        // The next question comes 3 s after a wrong answer, so by now its balloons are replacing
        // the old ones.
        wait(3.0);
    }
}

TEST_F(Mission2QuizTest, ARightAnswerAtIndexThirteenLogsTheWrappedIndexAndTheNextQuestionIsTheFirstAgain) {
    launch();
    openQuiz();
    atSecond(8.0);
    // Thirteen wrong answers lead from index 0 to 13 without earning a point, so the right one
    // below must log exactly 1.
    for (int i = 0; i < kQuizQuestions - 1; ++i) {
        untilBalloonsRest();
        tap(centreOf(balloon(wrongPlace())));
        frames(1);
        wait(3.0);
    }
    untilBalloonsRest();
    ASSERT_EQ(quiz->currentIdx, 13);
    clearTrace();
    tap(centreOf(balloon(rightPlace())));
    frames(1);
    EXPECT_TRUE(hasEvent("log point [1] currentIdx [0]"));
    wait(2.0);
    tap(60, 300);  // beside the card: it closes and asks for the next question
    frames(1);
    ASSERT_NE(quiz->questionBoard, nullptr);
    EXPECT_EQ(quiz->currentIdx, 0);
    EXPECT_EQ(question(), quiz->questionOrder[0]);
}

TEST_F(Mission2QuizTest, WrongAnswerHissesLocksAllAndShowsTheNextQuestionThreeSecondsLater) {
    launch();
    openQuiz();
    atSecond(8.0);
    untilBalloonsRest();
    game_2_item* tapped = balloon(wrongPlace());
    game_2_item* right = balloon(rightPlace());
    // The places add up to 3, so taking away the other two leaves the third: right at 2 and wrong
    // at 0 give 1. The references keep the balloons alive after the scene lets go of them, so
    // onStage can still ask them.
    engine::RefPtr<game_2_item> others[2] = {right, balloon(3 - rightPlace() - wrongPlace())};
    engine::RefPtr<game_2_item> held(tapped);
    engine::RefPtr<engine::Sprite> board(quiz->questionBoard);
    clearTrace();
    // Two fingers on it in one event: the first locks it.
    down(centreOf(tapped).x, centreOf(tapped).y, 0);
    down(centreOf(tapped).x, centreOf(tapped).y, 1);
    frames(1);
    up(centreOf(tapped).x, centreOf(tapped).y, 0);
    up(centreOf(tapped).x, centreOf(tapped).y, 1);
    // Moves the start of the clock to the tap, so atSecond and secondsOf below count from there
    // and no longer from the scene's entry.
    builtAt = frameOf("log wrong");  // times from the tap
    ASSERT_NE(builtAt, -1);
    // A search that may match only at position 0 is a test for the beginning of the line; the pop
    // has to come before any other sound.
    EXPECT_EQ(eventsStartingWith({"sfx"})[0].rfind("sfx snd/sfx/pop_small.wav ", 0), 0u);
    EXPECT_NE(frameWith("sfx snd/game_2/cat_angey_0"), -1);
    EXPECT_EQ(label(quiz->cat->lwfNode, "game2_cat5"), "huh");
    EXPECT_EQ(label(quiz->ladder->lwfNode, "sadari_man"), "sad");
    // The tap locks all three, not just the balloon it hit.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(balloon(k)->locked, 1);

    // A second tap, on the right one or the same one: nothing at all.
    tap(centreOf(right));
    // Both taps fall before the other balloons have left, so it is the lock and not an empty stage
    // that swallows them.
    tap(centreOf(tapped));
    frames(1);
    EXPECT_EQ(countEvent("log wrong"), 1);
    EXPECT_EQ(eventsStartingWith({"sfx snd/sfx/pop_small.wav"}).size(), 1u);
    EXPECT_FALSE(hasEvent("log right"));

    atSecond(0.2);
    for (auto& other : others) EXPECT_FALSE(onStage(other.get())) << "the two others fall at once";
    EXPECT_TRUE(onStage(tapped));
    atSecond(1.0);
    EXPECT_NEAR(secondsOf("sfx snd/game_2/game2_wrong_"), 1.0, 1e-9);
    // The board is checked just before and just at 2.0 s, which fixes its removal to within a
    // hundredth of a second.
    atSecond(1.99);
    EXPECT_TRUE(onStage(board.get()));
    atSecond(2.0);
    EXPECT_FALSE(onStage(board.get()));
    atSecond(2.2);
    EXPECT_FALSE(onStage(tapped)) << "the tapped one stays in view for 2 s";
    atSecond(2.99);
    EXPECT_EQ(quiz->questionBoard, nullptr);
    atSecond(3.0);
    ASSERT_NE(quiz->questionBoard, nullptr);
    // The held reference keeps the old balloon's memory in use, so a new balloon can't have the
    // same address and the comparison means something.
    EXPECT_NE(balloon(0), held.get());
    EXPECT_EQ(balloon(0)->locked, 0);
    // The cat and the fireman breathe again once their reactions end.
    EXPECT_EQ(label(quiz->cat->lwfNode, "game2_cat5"), "breath");
    EXPECT_EQ(label(quiz->ladder->lwfNode, "sadari_man"), "breath");
}

TEST_F(Mission2QuizTest, RightAnswerShowsTheWordCardSmilesAndWaitsForTheCardToAskAgain) {
    launch();
    openQuiz();
    atSecond(8.0);
    untilBalloonsRest();
    game_2_item* tapped = balloon(rightPlace());
    engine::RefPtr<game_2_item> held(tapped);
    engine::RefPtr<game_2_item> other(balloon(wrongPlace()));
    engine::RefPtr<engine::Sprite> board(quiz->questionBoard);
    clearTrace();
    tap(centreOf(tapped));
    frames(1);
    // From here the times count from the right answer, as in the test of the wrong one.
    builtAt = frameOf("log right");
    ASSERT_NE(builtAt, -1);
    EXPECT_TRUE(hasEvent("log point [1] currentIdx [1]"));
    EXPECT_NE(frameWith("sfx snd/game_2/game2_right_"), -1);
    EXPECT_TRUE(hasEvent("enter popup_card"));
    EXPECT_EQ(label(quiz->ladder->lwfNode, "sadari_man"), "smile");
    EXPECT_EQ(label(quiz->cat->lwfNode, "game2_cat5"), "breath");
    EXPECT_EQ(quiz->point, 1);

    tap(centreOf(other.get()));
    frames(1);
    EXPECT_EQ(eventsStartingWith({"sfx snd/sfx/pop_small.wav"}).size(), 1u) << "all three are locked";

    atSecond(0.2);
    EXPECT_FALSE(onStage(other.get()));
    EXPECT_TRUE(onStage(tapped));
    atSecond(1.0);
    // After a right answer the board goes after 1 s, half the time it stays after a wrong one.
    EXPECT_FALSE(onStage(board.get()));
    EXPECT_EQ(quiz->questionBoard, nullptr);
    atSecond(1.2);
    EXPECT_FALSE(onStage(tapped));
    // Far beyond the 3 s after which a wrong answer brings the next question, so no timer is at
    // work here.
    atSecond(10.0);
    EXPECT_EQ(quiz->questionBoard, nullptr) << "no next question until the card is closed";
}

TEST_F(Mission2QuizTest, TouchesOnTheCatAndTheLadderFiremanChangeNothing) {
    launch();
    openQuiz();
    // The fireman has finished climbing at 3.0 s and the next voice comes only at 4.0 s, so a
    // sound traced after the clearing could only come from the taps.
    atSecond(3.5);
    clearTrace();
    tap(centreOf(quiz->cat));
    tap(centreOf(quiz->ladder));
    frames(2);
    EXPECT_EQ(label(quiz->cat->lwfNode, "game2_cat5"), "breath");
    EXPECT_EQ(label(quiz->ladder->lwfNode, "sadari_man"), "breath");
    EXPECT_FALSE(quiz->cat->lwfNode->hasInstance("game2_girl_big"));
    EXPECT_TRUE(eventsStartingWith({"sfx"}).empty());
}

// --- the frame ------------------------------------------------------------------------

TEST_F(Mission2QuizTest, EntriesAlternatePanelAndBannerOnTheSharedCountAndLeavingHidesThePanel) {
    launch();
    // Starting from 4 the three entries bring the count to 5, 6 and 7. An odd count asks for the
    // panel and an even one for the banner, so the quiz goes on from wherever the shared count
    // stands.
    Management::sharedManagement()->adCount = 4;  // the upper floor and mission 3 count too
    const char* expected[] = {"host addPanelToView ()V", "host addFlexiPointToView ()V",
                              "host addPanelToView ()V"};
    for (const char* request : expected) {
        clearTrace();
        openQuiz();
        // Compares the whole list, so a second request in the same entry would fail as well as a
        // wrong one.
        EXPECT_EQ(eventsStartingWith({"host add"}), (std::vector<std::string>{request}));
        EXPECT_TRUE(hasEvent("log ------------- 2016 6 1"));
    }
    EXPECT_EQ(Management::sharedManagement()->adCount, 7);
    atSecond(1.5);  // past the loader's fade, which lets no key through
    clearTrace();
    key(31);
    wait(1.5);
    EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
    EXPECT_TRUE(hasEvent("bgm-stop"));
    EXPECT_TRUE(hasEvent("enter f1_main"));
    // The shared pointer must be cleared on leaving, or later callers would reach a destroyed
    // scene.
    EXPECT_EQ(game_2_main::sharedgame_2_main(), nullptr);
}

TEST_F(Mission2QuizTest, InTheAdFreeWindowNothingIsAskedForButLeavingStillHidesThePanel) {
    options.time = "2016-12-21 09:00:00";
    launch();
    openQuiz();
    EXPECT_TRUE(eventsStartingWith({"host add"}).empty());
    // The count stands still too, so entries in this window don't shift the alternation of later
    // ones.
    EXPECT_EQ(Management::sharedManagement()->adCount, 0);
    atSecond(1.5);
    key(engine::kKeyBack);
    wait(1.5);
    EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
}

TEST_F(Mission2QuizTest, WithEveryAssetMissingTheQuizStillAsksItsQuestionsAndLeaves) {
    withoutAssets();  // no pictures, movies or sounds at all
    launch();
    openQuiz();
    atSecond(8.0);
    ASSERT_NE(quiz->questionBoard, nullptr);
    // A board without its picture still exists, only with no size, so the question goes on as
    // usual.
    EXPECT_EQ(quiz->questionBoard->getContentSize(), engine::Size(0, 0));
    ASSERT_NE(balloon(2), nullptr);
    // Empty balloons still answer at their very point.
    untilBalloonsRest();
    tap(centreOf(balloon(rightPlace())));
    frames(1);
    EXPECT_TRUE(hasEvent("log right"));
    // The word card is still open when the key comes, and leaving has to destroy it along with the
    // quiz, as its logged destructor shows.
    key(engine::kKeyBack);
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter f1_main"));
    EXPECT_TRUE(hasEvent("log popup_card::~popup_card()"));
}

}  // namespace
