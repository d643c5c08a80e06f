// Puzzle 1's intro and its car: the drive-in, the narration, the iris built
// open, and the tap on the car that opens the board once.
#include "puzzle_fixture.h"
#include "puzzles/puzzle_1_intro.h"
#include "puzzles/puzzle_car.h"

namespace {

// Follows puzzle 1's intro from the car's arrival to the change to the board. The tests sample the
// car's position and the iris scale at set times, then tap points inside and outside the car's box
// and count the pops and scene changes that follow.
class PuzzleIntroTest : public PuzzleFixture {
protected:
    static puzzle_car* car() { return static_cast<puzzle_car*>(find("puzzle_car")); }
};

TEST_F(PuzzleIntroTest, TheCarDrivesInWhileTheNarrationPlaysUnderAnOpenIris) {
    openPuzzle<puzzle_1_intro>();
    ASSERT_NE(car(), nullptr);
    EXPECT_FLOAT_EQ(irisHole()->getScale(), 2.3f);
    EXPECT_EQ(car()->lwfNode->getInstance("fire_car").label, "move");
    atSecond(1);
    EXPECT_EQ(car()->getPosition(), engine::Vec2(-600, 334)) << "it waits 1 s";
    EXPECT_EQ(sfxFrame("snd/voice/puzzle_1_narr_0.mp3") - builtAt, 60);
    // From second 1 to second 3 the car covers the 1112 from -600 to 512, and two seconds later it
    // must still stand there.
    wait(2);
    EXPECT_EQ(car()->getPosition(), engine::Vec2(512, 334));
    wait(2);
    EXPECT_EQ(car()->getPosition(), engine::Vec2(512, 334));
    EXPECT_FLOAT_EQ(irisHole()->getScale(), 2.3f) << "nothing moves the iris before the tap";
    // Its drive loops on the prop's own handler.
    clearTrace();
    session->raiseMovieEvent("fire_puzzle_01_car", "move_done");
    EXPECT_TRUE(hasEvent("lwf lwf/fire_puzzle_01_car/fire_puzzle_01_car.lwf fire_car move"));
}

TEST_F(PuzzleIntroTest, TapsOnTheCarOrTheFiremanCloseTheIrisAndOpenTheBoardOnce) {
    struct Case {
        const char* what;
        engine::Vec2 at;
        // The fireman's point, (762, 310), lies in the car's box, so a tap on him counts as one on
        // the car; x 1018 is already beyond the box.
        bool opens;
    } cases[] = {
        {"the parked car", {512, 334}, true},
        {"the fireman, inside the car's box", {722 + 40, 350 - 40}, true},
        {"above the car's box", {512, 600}, false},
        {"right of the car's box", {1018, 334}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPuzzle<puzzle_1_intro>();
        wait(3);
        clearTrace();
        tap(c.at);
        frames(1);
        const long long first = frame();
        // These taps all fall before the exit, 81 frames after the first. Each one pops, giving 4
        // in all, but none may restart the closing or open a second board.
        for (int i = 0; i < 3; ++i) {  // more taps during the closing
            wait(0.3);
            tap(c.at);
            frames(1);
        }
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), c.opens ? 4 : 0);
        wait(1);
        EXPECT_EQ(countEvent("exit puzzle_1_intro"), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(frameOf("exit puzzle_1_intro") - first, 81);
        }
        wait(2);
        EXPECT_EQ(countEvent("enter puzzle_1_main"), c.opens ? 1 : 0);
        if (!c.opens) {
            EXPECT_FLOAT_EQ(irisHole()->getScale(), 2.3f);
        }
        endGame();
    }
}

TEST_F(PuzzleIntroTest, ACarStillDrivingInAnswersAsSoonAsItsBoxIsOnTheScreen) {
    openPuzzle<puzzle_1_intro>();
    atSecond(2);  // half way in
    const engine::Vec2 at = centreOf(car());
    ASSERT_LT(at.x, 100);
    clearTrace();
    // The car's centre is still near or beyond the left edge, so the finger goes 400 to its right,
    // onto the part of the box already in view.
    tap(at.x + 400, at.y);
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    wait(1.25);
    EXPECT_FLOAT_EQ(irisHole()->getScale(), 0) << "closed";
    wait(1.5);
    EXPECT_EQ(countEvent("enter puzzle_1_main"), 1);
}

}  // namespace
