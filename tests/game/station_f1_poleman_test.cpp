// The pole fireman: his slide, jump and walk at entry, untouchable until he
// stands; carried, dropped back on the pole (he slides down again) or
// anywhere else (he speaks and stays).
#include "engine/movie/movie.h"
#include "station/f1_poleman.h"
#include "station_fixture.h"

namespace {

// Drives the pole fireman through his entry and through touches, reading his position, state, two
// movies and the event trace. The entry runs on time alone until the walk's end event turns
// kSliding into kIdle, so the drop tests first wait for him to stand and clear the trace. From
// there a press with no moves is a tap, and one with moves is a carry whose end point decides
// between another slide and a spoken line.
class StationPolemanTest : public StationFixture {
protected:
    // Opens the floor and waits until he stands idle at (690, 200).
    f1_poleman* openWithHimStanding() {
        openFloor();
        // Long enough for the whole entry: by the timeline test below the slide begins after about
        // 2 s of waiting, lasts 1 s, and the walk takes about another.
        wait(5);
        f1_poleman* man = prop<f1_poleman>();
        EXPECT_NE(man, nullptr);
        EXPECT_EQ(man->state, f1_poleman::kIdle);
        // The entry leaves its own sounds and labels in the trace; cleared here, the counts in a
        // test belong to its own touch.
        clearTrace();
        return man;
    }
    static bool showingFront(const f1_poleman* man) {
        // He is drawn by two movies of which one shows at a time, so both flags are checked: the
        // side view for sliding and walking, the front view for standing.
        return man->frontMovie->isVisible() && !man->sideMovie->isVisible();
    }
    int grabs() const { return countEvent("lwf lwf/fire_man_02/fire_man_02.lwf fireman_02 grap"); }
};

TEST_F(StationPolemanTest, SlidesJumpsAndWalksAtEntryAndStandsIdleOnlyWhenTheWalkEnds) {
    openFloor();
    f1_poleman* man = prop<f1_poleman>();
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->getPosition(), engine::Vec2(540, 930)) << "out of sight above the hall";
    EXPECT_FLOAT_EQ(man->getScale(), 0.8f);
    EXPECT_FALSE(showingFront(man));
    EXPECT_EQ(labelOf(man->sideMovie, "fireman_02_side"), "slide");
    EXPECT_EQ(labelOf(man->frontMovie, "fireman_02"), "pole");

    wait(2);  // 3 s on the stage: the slide begins
    EXPECT_EQ(man->getPositionY(), 930);
    wait(1);
    EXPECT_NEAR(man->getPositionY(), 330, 1);
    wait(0.05);
    EXPECT_EQ(sfxCount("snd/sfx/mole.mp3"), 1);
    EXPECT_EQ(sfxCount("snd/voice/poll_jump_0.mp3"), 1);
    EXPECT_EQ(labelOf(man->sideMovie, "fireman_02_side"), "walk");
    EXPECT_EQ(man->state, f1_poleman::kSliding);
    wait(1);
    EXPECT_EQ(man->getPosition(), engine::Vec2(690, 200));
    EXPECT_EQ(man->state, f1_poleman::kSliding) << "still walking";
    // Reaching (690, 200) does not end the entry; the movie's walk_done event does, so the test
    // raises it by hand instead of waiting for it.
    man->sideMovie->raiseEvent("walk_done");
    EXPECT_EQ(man->state, f1_poleman::kIdle);
    EXPECT_TRUE(showingFront(man));
}

TEST_F(StationPolemanTest, TouchesBeforeHeStandsPassHimByAndScrollTheHall) {
    openFloor();
    wait(3.5);  // sliding, on the screen
    f1_poleman* man = prop<f1_poleman>();
    const float before = offset();
    press(onScreen(man), 5, engine::Vec2(-10, 0));
    // Five moves of -10 add up to -50, the full finger travel, so none of it was held back by him.
    EXPECT_FLOAT_EQ(offset(), before - 50);
    EXPECT_EQ(grabs(), 0);
}

TEST_F(StationPolemanTest, DropsOnThePoleBandSendHimUpAgainAndElsewhereHeSpeaksAndStays) {
    struct Case {
        // Both edges of the band lie outside it: 350 and 550 miss, 351 and 549 hit.
        float x;
        bool onPole;
    } cases[] = {{350, false}, {351, true}, {549, true}, {550, false}, {900, false}};
    for (const Case& c : cases) {
        f1_poleman* man = openWithHimStanding();
        const float before = offset();
        const engine::Vec2 at = onScreen(man);
        // Two equal moves carry him from x 690 to c.x and from y 200 to 280. For 351 each move is
        // (351 - 690) / 2 = -169.5, and two of them give -339.
        press(at, 2, engine::Vec2((c.x - 690) / 2, 40));
        EXPECT_EQ(offset(), before) << "a held fireman never scrolls the hall";
        EXPECT_EQ(grabs(), 2) << "at the touch and at the second move";
        if (c.onPole) {
            EXPECT_EQ(man->getPosition(), engine::Vec2(540, 700)) << c.x;
            EXPECT_EQ(man->state, f1_poleman::kSliding);
            EXPECT_FALSE(showingFront(man));
            EXPECT_EQ(labelOf(man->sideMovie, "fireman_02_side"), "slide");
            EXPECT_EQ(frameWith("sfx snd/sfx/pop_small.wav"), frameWith("sfx snd/voice/poll_grap_0.mp3"));
            wait(2.6);
            EXPECT_EQ(man->getPosition(), engine::Vec2(690, 170)) << "30 lower than after the entry";
        } else {
            EXPECT_EQ(man->getPosition(), engine::Vec2(c.x, 280)) << c.x;
            EXPECT_EQ(sfxCount("snd/voice/mivo_1_0.mp3"), 1) << "always line 1";
            EXPECT_EQ(labelOf(man->frontMovie, "fireman_02"), "breath");
            EXPECT_EQ(man->state, f1_poleman::kIdle);
        }
    }
}

TEST_F(StationPolemanTest, TapWithoutMovesIsADropWhereHeStands) {
    f1_poleman* man = openWithHimStanding();
    scrollTo(690, 300);  // any scroll: the drop reads his place in the hall
    press(onScreen(man));
    EXPECT_EQ(man->getPosition(), engine::Vec2(690, 200));
    EXPECT_EQ(sfxCount("snd/voice/mivo_1_0.mp3"), 1);
    EXPECT_EQ(labelOf(man->frontMovie, "fireman_02"), "breath");
    // Only the grab at the touch itself: the second one needs a second move, and a tap has none.
    EXPECT_EQ(grabs(), 1);
}

}  // namespace
