// The carried firemen: the strong fireman as the upper floor places him,
// and the two spare firemen that no floor places, in a bare scene with a
// test movie.
#include "floor_fixture.h"
#include "popup_fixture.h"

#include "engine/movie/movie.h"
#include "station/fireman_2.h"
#include "station/fireman_3.h"
#include "station/fireman_4.h"

namespace {

// Carries three firemen and compares when each one grabs, what he does on release and whether a
// new line stops his last. The strong one is tested on the real floor, where an unchanged scroll
// offset shows that he kept the touch; the other two stand in a probe scene whose touch counter
// shows the same. Both fixtures send a touch, its moves and a release with frames between them,
// then read position, movie label and trace. Voices are told apart by the id that ends each
// sound's trace line.
class CarriedFiremenTest : public FloorFixture {
protected:
    // A carry from `from` by `by` in `moves` moves, then the release.
    void carry(engine::Vec2 from, engine::Vec2 by, int moves) {
        // Splits the distance evenly over the moves, -150 in 5 moves being -30 each; std::max
        // keeps a carry without moves from dividing by zero.
        press(from, moves, engine::Vec2(by.x / std::max(moves, 1), by.y / std::max(moves, 1)));
    }
    std::vector<std::string> voices(const char* kind) const {
        return eventsStartingWith({std::string("sfx snd/voice/") + kind});
    }
    // The id the nth voice of `kind` played with.
    std::string voiceId(const char* kind, int nth) const {
        // at() throws when that voice was never played, which fails the test instead of reading
        // past the end of the list.
        const std::string line = voices(kind).at(static_cast<size_t>(nth));
        return line.substr(line.rfind(' ') + 1);
    }
};

TEST_F(CarriedFiremenTest, UpperFloorStrongFiremanIsCarriedAndSpeaksButKeepsBreathing) {
    launch();
    openUpperFloor();
    fireman_3* strong = prop<fireman_3>();
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(strong->kind, 0);
    EXPECT_FLOAT_EQ(strong->getScale(), 0.8f);
    EXPECT_EQ(labelOf(strong->movie, "fireman_03"), "breath");
    scrollFloorTo(2200);
    const float offset = floorOffset();
    carry(onScreen(strong), {-150, 40}, 5);
    // Carried by -150 and 40 from (2200, 150): he stays where he is let go and does not return.
    EXPECT_EQ(strong->getPosition(), engine::Vec2(2050, 190));
    EXPECT_EQ(floorOffset(), offset) << "a carry never scrolls the floor";
    EXPECT_EQ(labelOf(strong->movie, "fireman_03"), "breath");
    EXPECT_FALSE(hasEvent("lwf lwf/fire_man_03/fire_man_03.lwf fireman_03 grap"));
    ASSERT_EQ(voices("strong_").size(), 1u);

    // No distance and no moves: a plain tap is also a release, and he speaks for it.
    carry(onScreen(strong), {}, 0);
    ASSERT_EQ(voices("strong_").size(), 2u);
    EXPECT_TRUE(hasEvent("sfx-stop " + voiceId("strong_", 0))) << "his second line cuts his first off";
}

// The spare firemen stand in a bare scene that counts the touches reaching it.
class SpareFiremenTest : public PopupFixture {
protected:
    template <typename T>
    T* place() {
        launchOnProbe();
        // The test movie stands in for a game file, and its path is built from the source
        // directory at compile time, so the test does not depend on the working directory.
        T* man = T::gameWithName(HH_SOURCE_DIR "/tests/fixtures/spare_firemen.lwf", 300, 300);
        EXPECT_NE(man, nullptr);
        man->setPosition(500, 300);
        engine::Director::getInstance()->getRunningScene()->addChild(man);
        frames(1);
        return man;
    }
    // Each move goes 10 to the right, and the release is at the point of the last move, so he ends
    // 10 * moves from his start.
    void release(engine::Vec2 at, int moves) {
        down(at.x, at.y);
        frames(1);
        for (int i = 1; i <= moves; ++i) {
            move(at.x + 10 * i, at.y);
            frames(1);
        }
        up(at.x + 10 * moves, at.y);
        frames(1);
    }
    std::vector<std::string> voices() const { return eventsStartingWith({"sfx snd/voice/"}); }
    static std::string label(engine::Movie* movie, const char* instance) { return movie->getInstance(instance).label; }
};

TEST_F(SpareFiremenTest, FiremanTwoGrabsFromTheSecondMoveBreathesWhenLetGoAndCutsHisOwnLine) {
    fireman_2* man = place<fireman_2>();
    release({500, 300}, 1);
    EXPECT_EQ(touch_probe::touches, 0) << "he keeps the touch";
    EXPECT_TRUE(hasEvent("log [500.000000],[500.000000]"));
    // One move carries him by 10 but is too few for the grab pose, which the next touch reaches
    // with its second move.
    EXPECT_FALSE(hasEvent("lwf " HH_SOURCE_DIR "/tests/fixtures/spare_firemen.lwf fireman_02 grap")) << "one move";
    EXPECT_EQ(man->getPosition(), engine::Vec2(510, 300));
    EXPECT_EQ(label(man->movie, "fireman_02"), "breath");
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_EQ(voices()[0].rfind("sfx snd/voice/strong_", 0), 0u);

    // The first release left him at 510, so this touch starts there.
    down(510, 300);
    frames(1);
    move(520, 300);
    frames(1);
    move(530, 300);
    frames(1);
    EXPECT_EQ(label(man->movie, "fireman_02"), "grap");
    up(530, 300);
    frames(1);
    ASSERT_EQ(voices().size(), 2u);
    const std::string first = voices()[0].substr(voices()[0].rfind(' ') + 1);
    // The id ties the stop to his first line; a stop of some other sound would not pass.
    EXPECT_TRUE(hasEvent("sfx-stop " + first));

    // His movie's events: on, off, breath; the held pose loops.
    man->movie->raiseEvent("on_done");
    // The three poses are chained by movie events: on_done starts off, and off_done leads back to
    // breath.
    EXPECT_EQ(label(man->movie, "fireman_02"), "off");
    man->movie->raiseEvent("off_done");
    EXPECT_EQ(label(man->movie, "fireman_02"), "breath");
}

TEST_F(SpareFiremenTest, FiremanFourGrabsAtOnceAndReactsWhenLetGoOverHisEarlierLines) {
    fireman_4* man = place<fireman_4>();
    // No move follows, so the grap label can only come from the touch itself, unlike fireman_2,
    // who waits for a second move.
    down(500, 300);
    frames(1);
    EXPECT_EQ(label(man->movie, "fireman_04"), "grap") << "as soon as the touch begins";
    up(500, 300);
    frames(1);
    EXPECT_EQ(touch_probe::touches, 0);
    const std::string reaction = label(man->movie, "fireman_04");
    // The reaction is one of three and the test does not fix which, so any of them passes.
    EXPECT_TRUE(reaction == "hi" || reaction == "dance" || reaction == "groove") << reaction;
    EXPECT_TRUE(hasEvent("lwf " HH_SOURCE_DIR "/tests/fixtures/spare_firemen.lwf fireman_04 breath"));

    release({500, 300}, 3);
    EXPECT_EQ(man->getPosition(), engine::Vec2(530, 300));
    // One line from the tap and one from the carry; he speaks at every release, moved or not.
    ASSERT_EQ(voices().size(), 2u);
    EXPECT_EQ(voices()[1].rfind("sfx snd/voice/mivo_", 0), 0u);
    EXPECT_TRUE(eventsStartingWith({"sfx-stop"}).empty()) << "both lines sound together";

    // Puts him into a known pose first, since the reaction left from the last release could be any
    // of the three and hi_done belongs to only one.
    man->movie->gotoAndPlay("fireman_04", "hi");
    man->movie->raiseEvent("hi_done");
    EXPECT_EQ(label(man->movie, "fireman_04"), "breath");
}

TEST_F(SpareFiremenTest, TouchesOutsideTheirBoxReachWhatLiesBelow) {
    place<fireman_4>();
    // He stands at x 500, so a tap 200 to his right misses him. The probe's count of 1 also shows
    // that it does count, which gives the zeros in the tests above their meaning.
    tap(700, 300);
    frames(1);
    EXPECT_EQ(touch_probe::touches, 1);
}

}  // namespace
