// The upper floor's pole fireman: carried about, put on the pole when
// dropped left of x 350, and his slide taking the floor down to the ground
// floor.
#include "floor_fixture.h"

#include "engine/graphics/clipping_node.h"
#include "engine/movie/movie.h"
#include "station/fireman_pole.h"

namespace {

class PoleFiremanTest : public FloorFixture {
protected:
    static fireman_pole* poleman() { return prop<fireman_pole>(); }
    // The floor at its left end shows content x as screen x.
    void openAtThePole() {
        openUpperFloor();
        scrollFloorTo(0, 0);
    }
    // Carries him from where he stands to content x `toX` in `moves` moves
    // (0: a tap where he stands) and lets go.
    void carryTo(float toX, int moves) {
        const engine::Vec2 from = onScreen(poleman());
        down(from.x, from.y);
        frames(1);
        for (int i = 1; i <= moves; ++i) {
            move(from.x + (toX - 600) * i / moves, from.y);
            frames(1);
        }
        up(from.x + (moves ? toX - 600 : 0), from.y);
        frames(1);
    }
};

TEST_F(PoleFiremanTest, DropLeftOfThreeFiftyPutsHimOnThePoleAnywhereElseHeSpeaks) {
    launch();
    struct Case {
        float toX;
        int moves;
        bool onPole;
        bool grabbed;
    } cases[] = {
        {600, 0, false, false},  // a tap where he stands is a drop
        {349, 1, true, false},   // one move: no grab
        {350, 3, false, true},   // 350 itself is off the pole
        {349.9f, 3, true, true},
        {-200, 4, true, true},   // past the visible edge also counts
    };
    for (const Case& c : cases) {
        openAtThePole();
        fireman_pole* man = poleman();
        carryTo(c.toX, c.moves);
        const std::string what = std::to_string(c.toX) + " after " + std::to_string(c.moves);
        EXPECT_EQ(hasEvent("lwf lwf/fire_man_02/fire_man_02.lwf fireman_02 grap"), c.grabbed) << what;
        EXPECT_EQ(man->state, c.onPole ? fireman_pole::kOnThePole : 0) << what;
        EXPECT_EQ(man->sideMovie->isVisible(), c.onPole) << what;
        EXPECT_EQ(man->frontMovie->isVisible(), !c.onPole) << what;
        if (c.onPole) {
            EXPECT_EQ(man->getPosition(), engine::Vec2(268, 450)) << what;
            EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1) << what;
        } else {
            EXPECT_FLOAT_EQ(man->getPositionX(), c.toX) << what;
            EXPECT_EQ(eventsStartingWith({"sfx snd/voice/mivo_"}).size(), 1u) << what;
            EXPECT_EQ(labelOf(man->frontMovie, "fireman_02"), "breath") << what;
        }
    }
}

TEST_F(PoleFiremanTest, SlideClosesTheIrisAndTheGroundFloorFollowsThreeAndAHalfSecondsAfterTheDrop) {
    launch();
    openAtThePole();
    fireman_pole* man = poleman();
    carryTo(300, 3);
    const std::string drop = eventsStartingWith({"sfx snd/sfx/pop_small.wav"})[0];

    // On the pole he is gone for the finger: it scrolls the floor instead.
    const float offset = floorOffset();
    const engine::Vec2 at = onScreen(man);
    drag(at.x, at.y, at.x - 100, at.y, 5);
    frames(1);
    EXPECT_NE(floorOffset(), offset);
    EXPECT_EQ(man->getPosition(), engine::Vec2(268, 450));

    wait(4);
    EXPECT_EQ(frameWith("sfx snd/sfx/mole.mp3") - frameOf(drop), 60);
    EXPECT_EQ(frameWith("sfx snd/voice/pole_2_0.mp3") - frameOf(drop), 60) << "the pole voice with it";
    EXPECT_EQ(framesBetween(drop, "exit f2_main"), 210);
    EXPECT_TRUE(hasEvent("enter f1_main"));
}

TEST_F(PoleFiremanTest, SlideMovesHimDownAndTheIrisIsShutBeforeTheSceneChanges) {
    launch();
    openAtThePole();
    fireman_pole* man = poleman();
    carryTo(300, 3);
    wait(1.0);
    wait(1.0);
    EXPECT_EQ(man->getPosition(), engine::Vec2(268, 190));
    engine::Sprite* hole = within<engine::Sprite>(prop<engine::ClippingNode>()->getStencil());
    ASSERT_NE(hole, nullptr);
    wait(0.8);
    EXPECT_FLOAT_EQ(hole->getScale(), 0) << "shut at 2.75 s";
    EXPECT_TRUE(f2_main::sharedf2_main() != nullptr);
}

TEST_F(PoleFiremanTest, BackKeyBeforeTheSlideLeavesForTheTitleAndDropsTheWayDown) {
    launch();
    openAtThePole();
    carryTo(300, 3);
    wait(0.5);
    back();
    wait(5);
    EXPECT_TRUE(hasEvent("enter index_page"));
    EXPECT_EQ(frameWith("sfx snd/sfx/mole.mp3"), -1);
    EXPECT_FALSE(hasEvent("enter f1_main"));
}

}  // namespace
