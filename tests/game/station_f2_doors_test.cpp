// The upper floor's doors: the sandwich-room door opens and closes with each
// tap, speaking and counting towards trophy 5 on opening; the locked doors
// jiggle their knob.
#include "floor_fixture.h"

#include "engine/graphics/sprite_frame_cache.h"
#include "station/f2_door.h"
#include "station/f2_door_close.h"

namespace {

// Taps the upper floor's doors and reads the result from the shown sprite frame, the stored count
// and the trace. The sandwich door flips isOpen at each tap, and only the opening taps speak and
// raise mission_4, so tests have to keep track of whether the next tap opens or closes. The locked
// doors keep no such state and only swing their knob. Neither kind holds the finger, so a press
// with moves also scrolls the floor, and too many moves cancel the door's answer.
class UpperDoorsTest : public FloorFixture {
protected:
    static f2_door* sandwichDoor() { return prop<f2_door>(); }
    // Compares the door with a cached frame by number: 1 is the closed end of the animation and 4
    // the open end.
    static bool showsFrame(engine::Sprite* door, int n) {
        return door->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->findSpriteFrame(
            "fire_f2_obj_door_0" + std::to_string(n) + ".png"));
    }
    // A tap on the sandwich door, scrolled into view.
    void tapSandwichDoor(int moves = 0) {
        // Scrolled before every tap, as a press with moves leaves the floor somewhere else and the
        // door's screen point is worked out from where it is now.
        scrollFloorTo(1190);
        press(onScreen(sandwichDoor()), moves);
    }
    std::vector<std::string> voices() const { return eventsStartingWith({"sfx snd/voice/"}); }
};

TEST_F(UpperDoorsTest, SandwichDoorOpensSpeakingAndCountingClosesSilentlyAndAwardsAtTheTenthOpening) {
    launch();
    // Starting from 8 puts the tenth opening on the third tap: open 9, close 9, open 10.
    store("mission_4", 8);
    openUpperFloor();
    f2_door* door = sandwichDoor();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->isOpen, 0);

    tapSandwichDoor();  // opens: 9
    EXPECT_EQ(door->isOpen, 1);
    ASSERT_EQ(voices().size(), 1u);
    // The last word of a sound's line is the id of that one playing, so it is cut off before names
    // are compared; two playings of the same file would differ otherwise.
    const std::string voice = voices()[0].substr(0, voices()[0].rfind(' '));  // less its effect id
    EXPECT_EQ(voice.rfind("sfx snd/voice/sanwich_", 0), 0u);
    EXPECT_TRUE(voice.ends_with("_0.mp3")) << voice << ": the language bit";
    EXPECT_EQ(stored("mission_4"), "9");
    EXPECT_TRUE(hasEvent("store-flush"));
    EXPECT_EQ(sfxCount("snd/sfx/door2.mp3"), 1);
    wait(0.4);
    EXPECT_TRUE(showsFrame(door, 4)) << "open on the last frame";

    tapSandwichDoor();  // closes: no voice, no count
    EXPECT_EQ(door->isOpen, 0);
    EXPECT_EQ(voices().size(), 1u);
    EXPECT_EQ(stored("mission_4"), "9");
    EXPECT_EQ(sfxCount("snd/sfx/door2.mp3"), 2);
    wait(0.4);
    EXPECT_TRUE(showsFrame(door, 1)) << "closed again";

    EXPECT_FALSE(hasEvent("enter popup_archive"));
    tapSandwichDoor();  // opens: 10, the award at once
    EXPECT_EQ(stored("mission_4"), "10");
    EXPECT_TRUE(hasEvent("enter popup_archive"));
    ASSERT_EQ(voices().size(), 2u);
    EXPECT_EQ(voices()[1].substr(0, voices()[1].rfind(' ')), voices()[0].substr(0, voices()[0].rfind(' ')))
        << "reseeded from the same second, the same line";

    // The popup lies over the floor and has to be gone before the door can be tapped again.
    tap(512, 384);  // the award popup goes with any tap
    frames(1);
    clearTrace();
    tapSandwichDoor();  // closes
    tapSandwichDoor();  // opens: 11, no award
    // The award belongs to the count of exactly ten; eleven is stored but opens nothing.
    EXPECT_EQ(stored("mission_4"), "11");
    EXPECT_FALSE(hasEvent("enter popup_archive"));
}

TEST_F(UpperDoorsTest, TapDuringTheOpeningClosesItFromTheOpenEndWithoutAWordOrACount) {
    launch();
    openUpperFloor();
    f2_door* door = sandwichDoor();
    tapSandwichDoor();
    // Eight frames are about 0.13 s at 60 frames a second, well short of the 0.4 s after which the
    // other test finds the door open.
    frames(8);
    EXPECT_FALSE(showsFrame(door, 4)) << "still opening";
    clearTrace();
    tapSandwichDoor();
    frames(1);
    EXPECT_TRUE(showsFrame(door, 4)) << "the reverse starts at the open end";
    EXPECT_TRUE(voices().empty());
    // The one count is from the first tap; the closing tap leaves it alone.
    EXPECT_EQ(stored("mission_4"), "1");
    wait(0.4);
    EXPECT_TRUE(showsFrame(door, 1));
    EXPECT_EQ(door->isOpen, 0);
}

TEST_F(UpperDoorsTest, DoorsAnswerOnlyWithinTheirMoveLimitAndTheFloorScrollsWithTheFinger) {
    launch();
    struct Case {
        bool locked;
        int moves;
        bool acts;
    } cases[] = {{false, 10, true}, {false, 11, false}, {true, 2, true}, {true, 3, false}};
    // Each pair sits on both sides of a limit: the sandwich door still answers after 10 moves and
    // a locked one after 2, while one move more makes either ignore the release.
    for (const Case& c : cases) {
        // The loop never clears the trace itself, so the counts of 0 or 1 below depend on each
        // opening starting with a fresh one.
        openUpperFloor();
        engine::Sprite* door = c.locked ? static_cast<engine::Sprite*>(prop<f2_door_close>(0))
                                        : static_cast<engine::Sprite*>(sandwichDoor());
        scrollFloorTo(door->getPositionX());
        const float offset = floorOffset();
        press(onScreen(door), c.moves);
        EXPECT_EQ(sfxCount(c.locked ? "snd/sfx/door.mp3" : "snd/sfx/door2.mp3"), c.acts ? 1 : 0)
            << (c.locked ? "locked " : "sandwich ") << c.moves;
        EXPECT_NE(floorOffset(), offset) << "the door does not keep the finger from the floor";
    }
}

TEST_F(UpperDoorsTest, LockedDoorShowsOnlyItsKnobWhichJigglesAndRestartsFromWhereItIs) {
    launch();
    openUpperFloor();
    f2_door_close* locked = prop<f2_door_close>(0);
    ASSERT_NE(locked, nullptr);
    // The door sprite is fully transparent while its knob stays at 255, so the door's opacity must
    // not be passed down to its child.
    EXPECT_EQ(locked->getOpacity(), 0);
    ASSERT_NE(locked->knob, nullptr);
    EXPECT_EQ(locked->knob->getPosition(), engine::Vec2(10, 170));
    EXPECT_EQ(locked->knob->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(locked->knob->getOpacity(), 255);

    scrollFloorTo(locked->getPositionX());
    press(onScreen(locked));
    const long long start = frameWith("sfx snd/sfx/door.mp3");
    // Counts from the frame of the sound, not from the end of the press, which uses up frames of
    // its own. If the sound came at frame 100 and it is now 102, 100 + 9 - 102 = 7 frames are
    // left.
    frames(static_cast<int>(start + 9 - frame()));
    // The swing goes 0, -10, 5, 0 in three parts of 9 frames, or 0.15 s each, which makes the 0.45
    // s waited for at the end.
    EXPECT_FLOAT_EQ(locked->knob->getRotation(), -10);
    frames(9);
    EXPECT_FLOAT_EQ(locked->knob->getRotation(), 5);
    // Tapped again mid-way: the sound again, and back to -10 from here.
    press(onScreen(locked));
    EXPECT_EQ(sfxCount("snd/sfx/door.mp3"), 2);
    const float from = locked->knob->getRotation();
    // Still on its way to -10 and not there at once: the new swing starts from the angle the knob
    // had, without a jump.
    EXPECT_GT(from, -10);
    wait(0.45);
    EXPECT_FLOAT_EQ(locked->knob->getRotation(), 0);
}

}  // namespace
