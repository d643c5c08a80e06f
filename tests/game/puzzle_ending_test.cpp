// The two puzzle endings: the counter both puzzles share with its award
// popup, the cheer, the car from each side, and every touch-down leaving.
#include <functional>

#include "engine/platform/settings.h"
#include "puzzle_fixture.h"
#include "puzzles/puzzle_1_ending.h"
#include "puzzles/puzzle_2_ending.h"
#include "puzzles/puzzle_car.h"

namespace {

// Runs both puzzle endings through the same checks by opening a scene and comparing the trace with
// expected events and frame counts. openEnding picks the scene type and leaves the rest to
// openPuzzle, which launches a game only if none is running and then clears the trace. A test that
// seeds the stored counter must therefore launch and set it before opening the ending. Frame
// counts are relative to builtAt, at 60 frames a second. Tests that loop over cases call endGame
// after each one, so that no counter or scene carries over.
class PuzzleEndingTest : public PuzzleFixture {
protected:
    void openEnding(int puzzle) {
        if (puzzle == 1) {
            openPuzzle<puzzle_1_ending>();
        } else {
            openPuzzle<puzzle_2_ending>();
        }
    }
    static puzzle_car* car() { return static_cast<puzzle_car*>(find("puzzle_car")); }
};

TEST_F(PuzzleEndingTest, BothPuzzlesRaiseOneCounterAndTheThirdFinishOpensTheAward) {
    // The award belongs to reaching exactly 3: from 2 the ending writes 3 and opens it, while from
    // 3 it writes 4 and opens nothing. A counter never written counts as 0, so the first finish
    // writes 1.
    struct Case {
        int puzzle;
        int before;  // -1: never written
        bool award;
    } cases[] = {{1, -1, false}, {2, -1, false}, {1, 2, true}, {2, 2, true}, {2, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "puzzle " << c.puzzle << " from " << c.before);
        launch();
        if (c.before >= 0) engine::Settings::get().setInt("mission_1", c.before);
        openEnding(c.puzzle);
        const std::string written = "store mission_1 " + std::to_string(c.before < 0 ? 1 : c.before + 1);
        // Puzzle 1 builds its picture (the cheer first) before the counter, puzzle 2 after.
        const std::vector<std::string> order = eventsStartingWith({"store", "sfx snd/sfx/children.mp3"});
        ASSERT_EQ(order.size(), 3u);
        EXPECT_EQ(order[c.puzzle == 1 ? 1 : 0], written);
        EXPECT_EQ(order[c.puzzle == 1 ? 2 : 1], "store-flush");
        // Only the start is compared, because an sfx event carries one more word after the path.
        EXPECT_EQ(order[c.puzzle == 1 ? 0 : 2].rfind("sfx snd/sfx/children.mp3", 0), 0u);

        // Frame 119 must still be without the popup and frame 120 must have it, which pins the
        // delay to 2 s.
        atSecond(119.0 / 60);
        EXPECT_FALSE(hasEvent("enter popup_archive"));
        atSecond(2.0);
        EXPECT_EQ(countEvent("enter popup_archive"), c.award ? 1 : 0);
        EXPECT_EQ(sfxCount("snd/sfx/children.mp3"), c.award ? 2 : 1) << "the award cheers again";
        EXPECT_EQ(sfxFrame("snd/puzzle_1/puzzle_1_end_1_0.mp3") - builtAt, 60);
        endGame();
    }
}

TEST_F(PuzzleEndingTest, ATouchDownBeforeTwoSecondsLeavesAndLosesTheAward) {
    launch();
    engine::Settings::get().setInt("mission_1", 2);
    openEnding(1);
    clearTrace();
    tap(900, 700);
    frames(1);
    EXPECT_TRUE(sfxPlayed().empty()) << "a touch beside the car leaves silently";
    // Waits past the 2 s mark, so a popup still scheduled after the scene change would show up in
    // the trace.
    wait(3);
    EXPECT_FALSE(hasEvent("enter popup_archive"));
    // The counter was already raised when the ending opened, so leaving early does not take the
    // finish back. The next finish would write 4, which opens no award.
    EXPECT_EQ(stored("mission_1"), "3");
    EXPECT_EQ(countEvent("enter f1_main"), 1);
    EXPECT_FALSE(hasEvent("bgm-stop"));
}

TEST_F(PuzzleEndingTest, SeveralTouchDownsInOneFrameOrOnTheCarGiveOneSceneChange) {
    for (int puzzle : {1, 2}) {
        for (bool onCar : {false, true}) {
            SCOPED_TRACE(testing::Message() << "puzzle " << puzzle << (onCar ? " on the car" : " beside it"));
            openEnding(puzzle);
            // By 3 s the car has parked, so its centre is a fixed point on the screen.
            wait(3);
            clearTrace();
            const engine::Vec2 at = onCar ? centreOf(car()) : engine::Vec2(900, 700);
            // All three fingers go down before a frame runs, so the ending has to handle them
            // together. Each one on the car still pops, but only the first may start the scene
            // change.
            down(at.x, at.y, 0);
            down(at.x + 10, at.y, 1);
            down(at.x + 20, at.y, 2);
            frames(1);
            EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), onCar ? 3 : 0) << "only the car pops";
            EXPECT_EQ(countEvent("enter LoadingScene"), 1);
            wait(1.5);
            EXPECT_EQ(countEvent("enter f1_main"), 1);
            endGame();
        }
    }
}

TEST_F(PuzzleEndingTest, WhileTheAwardIsUpATapClosesItAndTheEndingStays) {
    launch();
    engine::Settings::get().setInt("mission_1", 2);
    openEnding(2);
    // The counter goes from 2 to 3, so the popup is up from 2 s and covers the ending at 2.5 s.
    wait(2.5);
    ASSERT_EQ(countEvent("enter popup_archive"), 1);
    clearTrace();
    tap(900, 700);
    frames(1);
    EXPECT_EQ(countEvent("exit popup_archive"), 1);
    EXPECT_FALSE(hasEvent("enter LoadingScene"));
    // The same spot again: the first tap was used up by the popup, and this one reaches the
    // ending.
    tap(900, 700);
    frames(1);
    EXPECT_TRUE(hasEvent("enter LoadingScene"));
}

TEST_F(PuzzleEndingTest, EachCarComesFromItsSideAndParksInTheMiddle) {
    struct Case {
        int puzzle;
        // Both cars have 1112 to drive to x 512, one from -600 and the other from 600 beyond the
        // right edge of the 1024 wide screen.
        float startX;
        const char* instance;
    } cases[] = {{1, -600, "fire_car2"}, {2, 1024 + 600, "fire_car"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        openEnding(c.puzzle);
        atSecond(1.0);
        EXPECT_EQ(car()->getPosition(), engine::Vec2(c.startX, 334));
        EXPECT_EQ(car()->lwfNode->getInstance(c.instance).label, "move");
        atSecond(3.0);
        EXPECT_EQ(car()->getPosition(), engine::Vec2(512, 334));
        EXPECT_FLOAT_EQ(irisHole()->getScale(), 2.3f);
        auto* fireman = static_cast<engine::Movie*>(find("Movie", 1));  // the car's comes first
        EXPECT_EQ(fireman->getInstance("fireman_01").label, "groove");
        // The drive loops: the prop's own "fire_car", and puzzle 1's own car2 too.
        clearTrace();
        session->raiseMovieEvent(c.puzzle == 1 ? "fire_puzzle_01_car2" : "fire_puzzle_02_car", "move_done");
        EXPECT_EQ(eventsStartingWith({"lwf lwf/fire_puzzle"}).size(), c.puzzle == 1 ? 2u : 1u);
        // Frame 0 shows that the move label has begun again instead of standing at its end.
        EXPECT_EQ(car()->lwfNode->getInstance(c.instance).frame, 0);
        endGame();
    }
}

TEST_F(PuzzleEndingTest, FireworksBurstFromTwoSecondsOnEveryOneAndAHalf) {
    for (int puzzle : {1, 2}) {
        SCOPED_TRACE(puzzle);
        openEnding(puzzle);
        // 6.6 s is frame 396, just past the fourth burst at 390 and well before a fifth would come
        // at 480.
        atSecond(6.6);
        std::vector<long long> at;
        // A trace line begins with its frame number, and stoll stops reading at the first
        // character after it.
        for (const std::string& line : session->trace())
            if (line.find(" sfx snd/sfx/fire_") != std::string::npos) at.push_back(std::stoll(line) - builtAt);
        EXPECT_EQ(at, (std::vector<long long>{120, 210, 300, 390}));
        auto* stars = static_cast<engine::Node*>(find("ParticleSystem"));
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->getLocalZOrder(), 10);
        EXPECT_GE(stars->getPositionX(), 100);
        EXPECT_GE(stars->getPositionY(), 384 + 100);
        endGame();
    }
}

}  // namespace
