// The ground floor's doors: a first touch opens one, the next walks through
// it into the basement or the upper floor as the iris closes; the finger
// that lands on a door still scrolls the hall.
#include "engine/action/animation.h"
#include "engine/graphics/clipping_node.h"
#include "popup_fixture.h"
#include "station/door.h"
#include "station_fixture.h"

namespace {

// Touches the two doors through the screen and checks their sound, picture frame and isOpened,
// then the scene change in the trace. One row of kDoors describes each door, and showDoor()
// scrolls it into view before handing it out, since a tap needs its place on the screen. The
// touches alternate: one opens and sets isOpened to 1, the next walks through and sets it back to
// 0. The last case puts a door on a bare scene to see what it does without a floor.
struct Door {
    int index;          // in drawing order: 0 the left door, 1 the right door
    float content;      // where it stands in the hall
    const char* frame;  // its last frame, open
    const char* next;   // the floor behind it
};

class StationDoorsTest : public StationFixture {
protected:
    door* showDoor(const Door& d) {
        scrollTo(d.content);
        return prop<door>(d.index);
    }
    // The iris is a clipping node among the floor's children, and the first child of its stencil
    // is the hole, whose scale tells how far it is open. Zero means closed, so -1 is returned when
    // there is no such node and cannot be taken for a closed iris.
    static float holeScale() {
        for (engine::Node* child : floor()->getChildren())
            if (auto* clip = dynamic_cast<engine::ClippingNode*>(child))
                return clip->getStencil()->getChildren().front()->getScale();
        return -1;
    }
};

const Door kDoors[] = {{0, 205, "fire_f1_door_open_04.png", "b1_main"},
                                         {1, 2942, "fire_f1_door_open_04_2.png", "f2_main"}};

TEST_F(StationDoorsTest, FirstTouchOpensTheDoorAndTheSecondWalksThroughAsTheIrisCloses) {
    for (const Door& d : kDoors) {
        openFloor();
        // The walk is judged by the iris closing, so the opening one has to be over first.
        wait(3);  // the iris is open
        door* which = showDoor(d);
        ASSERT_NE(which, nullptr);
        EXPECT_EQ(which->kind, d.index == 0 ? 1 : 3);
        clearTrace();
        tap(onScreen(which));
        frames(1);
        EXPECT_TRUE(hasEvent("log door::onTouchBegan"));
        EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1);
        EXPECT_EQ(which->isOpened, 1);
        // Half a second is 30 frames, enough for the four pictures to run through; the last one
        // must then stay.
        wait(0.5);
        EXPECT_EQ(which->getFrameName(), d.frame) << "four frames, and it stays open";

        clearTrace();
        tap(onScreen(which));
        frames(1);
        // Taken one frame after the tap, once the door has acted. The floor exits 1.35 * 60 = 81
        // frames later; the iris is already shut at 78 frames, and the last check comes at 87.
        const long long walked = frame();
        EXPECT_EQ(sfxCount("snd/sfx/step.mp3"), 1);
        EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 0);
        EXPECT_EQ(which->isOpened, 0);
        wait(1.3);
        EXPECT_FLOAT_EQ(holeScale(), 0) << "the iris has closed";
        wait(0.15);
        EXPECT_EQ(frameOf("exit f1_main") - walked, 81) << "1.35 s after the second touch";
        frames(2);
        EXPECT_TRUE(hasEvent(std::string("enter ") + d.next));
    }
}

TEST_F(StationDoorsTest, SecondTouchDuringTheOpeningFreezesItAndWalksThroughAtOnce) {
    openFloor();
    door* left = showDoor(kDoors[0]);
    tap(onScreen(left));
    // Eight frames in, the door shows its second picture, so the next tap falls in the middle of
    // the opening.
    frames(8);  // the second of four frames
    const std::string frozen = left->getFrameName();
    EXPECT_EQ(frozen, "fire_f1_door_open_02.png");
    clearTrace();
    tap(onScreen(left));
    // An opening still running would have reached its last picture within these 30 frames, so an
    // unchanged picture means the animation was stopped.
    frames(30);
    EXPECT_EQ(left->getFrameName(), frozen);
    EXPECT_EQ(sfxCount("snd/sfx/step.mp3"), 1);
}

TEST_F(StationDoorsTest, ThirdTouchDuringTheWalkReplaysTheOpeningAndOneFloorChangeFollows) {
    openFloor();
    door* left = showDoor(kDoors[0]);
    tap(onScreen(left));
    frames(30);
    tap(onScreen(left));  // walks through
    frames(30);
    clearTrace();
    // The second touch has put isOpened back to 0, so this one counts as a first touch again, with
    // the opening sound and the first picture. The walk already under way goes on, and the floor
    // is left once.
    tap(onScreen(left));  // while the iris closes
    frames(2);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1);
    EXPECT_EQ(left->getFrameName(), "fire_f1_door_open_01.png") << "the opening starts again";
    wait(3);
    EXPECT_EQ(countEvent("exit f1_main"), 1);
    EXPECT_EQ(countEvent("enter b1_main"), 1);
}

TEST_F(StationDoorsTest, FingerThatLandsOnADoorOpensItAndScrollsTheHall) {
    openFloor();
    scrollTo(2942);
    door* right = prop<door>(1);
    const float before = offset();
    clearTrace();
    // At its right end the hall can only be pulled back to the right, so the finger moves 20 * 10
    // = 200 that way and the offset must grow.
    press(onScreen(right), 20, engine::Vec2(10, 0));
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 1) << "the door acted on the landing";
    EXPECT_GT(offset(), before) << "and the hall followed the finger";
    EXPECT_EQ(right->isOpened, 1) << "the door saw none of the moves or the lift";
}

TEST_F(StationDoorsTest, DoorTouchedWithNoFloorLiveChangesNothing) {
    launch();
    showScene(touch_probe::createScene());
    door* alone = door::gameWithName("img/f1/fire_f1_door_open_01.png");
    ASSERT_NE(alone, nullptr);
    // Kind 1 is the left door's kind, so it is an ordinary door in all but its surroundings. It
    // logs the touch, but without a floor it neither changes isOpened nor plays its sound.
    alone->kind = 1;
    alone->setPosition(500, 400);
    engine::Director::getInstance()->getRunningScene()->addChild(alone);
    frames(1);
    clearTrace();
    tap(500, 400);
    frames(1);
    EXPECT_TRUE(hasEvent("log door::onTouchBegan"));
    EXPECT_EQ(alone->isOpened, 0);
    EXPECT_EQ(sfxCount("snd/sfx/door_open1.mp3"), 0);
}

}  // namespace
