// The dispatch: the garage's door and truck, the drive's endless road and
// its truck, and the hand-over into the mission in missionNo; the back
// button and any key back to the ground floor from either.
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/platform/settings.h"
#include "shell/Management.h"
#include "shell/snow.h"
#include "station/game_op_1.h"
#include "station/game_op_2.h"
#include "station/game_op_car.h"
#include "station/game_op_car2.h"
#include "station/game_op_door.h"
#include "station_fixture.h"

namespace {

// The two scenes are opened directly, each without going through the other, and their state is
// read from the scene objects. In the garage, garageStep goes from 0 to 1 when the door stands
// open and to 2 when the truck starts. In the drive, speed and isTruckLeaving change with the tap
// on the truck. Delays are checked as frame differences at 60 frames a second.
class StationDispatchTest : public StationFixture {
protected:
    static Management* game() { return Management::sharedManagement(); }
    static game_op_1* garage() { return game_op_1::sharedgame_op_1(); }
    static game_op_2* drive() { return game_op_2::sharedgame_op_2(); }
    // Where a finger lands on both the garage door and the truck behind it.
    static engine::Vec2 truckAt() { return onScreen(prop<game_op_car>()); }

    void openGarage() {
        openStation<game_op_1>();
        ASSERT_NE(garage(), nullptr);
        clearTrace();
    }
    void openDoor() {
        // Door and truck both lie under this point. At step 0 the door is the one to answer.
        tap(truckAt());
        frames(1);
        wait(1.1);  // "open" ends: the truck is armed
        ASSERT_EQ(garage()->garageStep, 1);
        clearTrace();
    }
    void openDrive() {
        openStation<game_op_2>();
        ASSERT_NE(drive(), nullptr);
        clearTrace();
    }
    // Leaves by the back button, the back key or another key.
    void leaveBy(int way) {
        // The loops over ways use 0 for the button on the screen, 1 for the back key and 2 for
        // some other key; the last two differ just in the key code sent.
        if (way == 0) {
            tapButton("img/btn/bt_back.png");
        } else {
            key(way == 1 ? 6 : 31);
            frames(1);
        }
    }
};

// --- the garage ----------------------------------------------------------------------

TEST_F(StationDispatchTest, GarageStartsItsMusicWhateverPlaysAndStacksTruckDoorAndFront) {
    launch();
    // Some other track has to be playing first, to show that the garage replaces it. The drive
    // behaves differently and leaves running music alone.
    engine::Audio::get().playBackgroundMusic("snd/sfx/warning_0.mp3", true);
    clearTrace();
    openStation<game_op_1>();
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm snd/bgm/rush.mp3 loop", "bgm-volume 0.3"}));
    EXPECT_EQ(garage()->garageStep, 0);
    // Higher numbers are drawn in front: background 0, truck 3, door 4, front 5. The closed door
    // therefore covers the truck, and the front picture covers both.
    EXPECT_EQ(prop<game_op_door>()->getLocalZOrder(), 4);
    EXPECT_EQ(prop<game_op_car>()->getLocalZOrder(), 3);
    EXPECT_EQ(spriteShowing("img/game_op/fire_game_op01.png")->getLocalZOrder(), 5);
    EXPECT_EQ(spriteShowing("img/game_op/fire_game_op01_bg2.png")->getLocalZOrder(), 0);
    // Offsets from the middle of a 1024 by 768 screen: the door stands at (497, 297) and the truck
    // at (497, 284), close enough for one tap to land on both.
    EXPECT_EQ(prop<game_op_door>()->getPosition(), engine::Vec2(512 - 15, 384 - 87));
    EXPECT_EQ(prop<game_op_car>()->getPosition(), engine::Vec2(512 - 15, 384 - 100));
}

TEST_F(StationDispatchTest, TruckStartsOnlyOnceTheDoorStandsOpenAndOnlyOnce) {
    openGarage();
    tap(truckAt());  // opens the door; the truck is not armed
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/door2.mp3"), 1);
    EXPECT_TRUE(hasEvent("lwf lwf/fire_op_01/fire_op_01.lwf op_door open"));
    wait(0.5);
    tap(truckAt());  // still opening: nothing, and the door does not play again
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/door2.mp3"), 1);
    EXPECT_EQ(sfxCount("snd/sfx/car_start.mp3"), 0);
    // Together with the 0.5 s above this makes 1.1 s, enough for the opening to end.
    wait(0.6);
    ASSERT_EQ(garage()->garageStep, 1);

    tap(truckAt());
    frames(1);
    const long long started = frame();
    EXPECT_EQ(sfxCount("snd/sfx/car_start.mp3"), 1);
    EXPECT_TRUE(hasEvent("lwf lwf/fire_car_01/fire_car_01.lwf firecar_01 breath"));
    EXPECT_EQ(garage()->garageStep, 2);
    // At step 2 a further tap has to start neither the engine nor the door again.
    tap(truckAt());
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/car_start.mp3"), 1);
    EXPECT_EQ(sfxCount("snd/sfx/door2.mp3"), 1);

    wait(2.5);
    EXPECT_EQ(frameOf("exit game_op_1") - started, 120) << "2 s after the start";
    EXPECT_EQ(countEvent("enter game_op_2"), 1);
}

TEST_F(StationDispatchTest, GarageLeftWithinTheTwoSecondsNeverOpensTheDrive) {
    for (int way : {0, 1, 2}) {
        openGarage();
        openDoor();
        tap(truckAt());
        // Half a second into the 2 s delay, so the change to the drive is still pending when the
        // garage is left.
        frames(30);
        clearTrace();
        leaveBy(way);
        // One stop of the music and one pop. The trace was cleared just before, so the pops and
        // sounds of earlier steps are not counted.
        EXPECT_EQ(eventsStartingWith({"bgm-stop", "sfx snd/sfx/pop_small.wav"}).size(), 2u) << way;
        // Longer than the 1.5 s left of the delay, so a change of scene that outlived the garage
        // would show up.
        wait(3);
        EXPECT_TRUE(hasEvent("enter f1_main")) << way;
        EXPECT_FALSE(hasEvent("enter game_op_2")) << way;
        EXPECT_TRUE(hasEvent("log game_op_1::~game_op_1()"));
    }
}

// --- the drive -----------------------------------------------------------------------

TEST_F(StationDispatchTest, DriveKeepsTheGaragesMusicAndPlaysItsOwnOnlyInSilence) {
    launch();
    engine::Audio::get().playBackgroundMusic("snd/bgm/rush.mp3", true);
    clearTrace();
    openStation<game_op_2>();
    EXPECT_TRUE(eventsStartingWith({"bgm"}).empty());

    engine::Audio::get().stopBackgroundMusic();
    // Drops the line of the stop above, which would otherwise come first in the list.
    clearTrace();
    openStation<game_op_2>();
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm snd/bgm/dark.mp3 loop", "bgm-volume 0.3"}));
}

TEST_F(StationDispatchTest, RunLinePlaysOnceASecondAfterTheDriveEnters) {
    launch();
    std::srand(5);
    // Works out the number the drive will draw: with the same seed, the first rand() gives the
    // same value, and % 5 + 1 turns it into 1 to 5.
    const int line = std::rand() % 5 + 1;
    // Done by hand instead of through openStation, so that the seed can be set again right before
    // the drive is built. Another rand() call slipping in ahead of the drive's own would shift the
    // draw and break the expected number.
    engine::Director::getInstance()->replaceScene(LoadingScene<game_op_2>::scene());
    std::srand(5);
    frames(2);  // the drive is built and enters
    clearTrace();
    // 0.98 s is just short of the second and the 0.05 s after it just past, which pins the line to
    // within a few frames.
    wait(0.98);
    EXPECT_TRUE(eventsStartingWith({"sfx snd/run/"}).empty());
    wait(0.05);
    EXPECT_EQ(eventsStartingWith({"sfx snd/run/"}).size(), 1u);
    EXPECT_EQ(sfxCount("snd/run/run_" + std::to_string(line) + "_0.mp3"), 1);
    // Shows that the line does not come round again.
    wait(5);
    EXPECT_EQ(eventsStartingWith({"sfx snd/run/"}).size(), 1u);
}

TEST_F(StationDispatchTest, TappedTruckRacesOffAndTheIntroOfMissionNoFollowsThreeSecondsLater) {
    // Mission 0 stands for a number without an intro. Its null pointer sends the loop into the
    // branch that expects the drive to stay.
    struct Case {
        int mission;
        const char* intro;  // none: the drive stays
        int analytics;
    } cases[] = {{1, "game_1_intro", 1}, {2, "game_2_intro", 2}, {3, "game_3_intro", 3}, {0, nullptr, 0}};
    for (const Case& c : cases) {
        openDrive();
        // Set after the drive is built, so the mission has to be read later than that, not fixed
        // at the opening.
        game()->missionNo = c.mission;
        // Gives the truck time to reach its place at (472, 234).
        wait(2);
        game_op_car2* truck = prop<game_op_car2>();
        EXPECT_EQ(truck->getPosition(), engine::Vec2(512 - 40, 384 - 150)) << "driven in";
        EXPECT_EQ(labelOf(truck->movie, "firecar_op"), "go");
        clearTrace();
        // The end of "go" has to start "go" again, otherwise the truck would stand still on a
        // moving road.
        truck->movie->raiseEvent("go_done");
        EXPECT_TRUE(hasEvent("lwf lwf/fire_op_02/fire_op_02.lwf firecar_op go")) << "it drives on the spot";
        tap(onScreen(truck));
        frames(1);
        const long long tapped = frame();
        EXPECT_EQ(sfxCount("snd/sfx/fire_car.wav"), 1);
        // Up from the 5 a frame at which the road moves before the tap.
        EXPECT_EQ(drive()->speed, 20);
        EXPECT_EQ(drive()->isTruckLeaving, 1);
        tap(512, 400);  // a second tap does nothing
        frames(1);
        EXPECT_EQ(sfxCount("snd/sfx/fire_car.wav"), 1);
        wait(3.2);
        if (c.intro) {
            // 3 s at 60 frames a second.
            EXPECT_EQ(frameOf("exit game_op_2") - tapped, 180) << "3 s after the tap";
            EXPECT_TRUE(hasEvent(std::string("enter ") + c.intro));
            EXPECT_TRUE(hasEvent("host trackEvent (I)V " + std::to_string(c.analytics)));
        } else {
            EXPECT_FALSE(hasEvent("exit game_op_2")) << "missionNo outside 1..3 leaves the drive showing";
            // x 2524 is far beyond the right edge of the 1024 wide screen.
            EXPECT_EQ(truck->getPositionX(), 1024 + 1500);
            EXPECT_EQ(drive()->speed, 20);
            // The drive stays usable with its truck gone: the back button still leads out, and the
            // next pass can open a new one.
            leaveBy(0);
            frames(2);
            EXPECT_TRUE(hasEvent("enter f1_main"));
        }
    }
}

TEST_F(StationDispatchTest, TruckTappedWhileDrivingInStopsWhereItIsAndRacesOffASecondLater) {
    openDrive();
    game()->missionNo = 0;  // the drive stays, to be watched to the end
    // Half way in: the drive has been on the stage for 1 s.
    game_op_car2* truck = prop<game_op_car2>();
    const engine::Vec2 stopped = truck->getPosition();
    // Makes sure the tap comes before the truck has reached its place at x 472; otherwise the test
    // would say nothing about stopping.
    ASSERT_LT(stopped.x, 512 - 40);
    tap(onScreen(truck));
    frames(1);
    // Taken a frame after the tap, since the truck may still move in the frame that handles it.
    const engine::Vec2 after = truck->getPosition();
    wait(0.9);
    EXPECT_EQ(truck->getPosition(), after) << "stopped where it was";
    // 3.1 s after the tap in total: one second standing, then the race to its end point. The
    // height is that of the normal place, 234.
    wait(2.2);
    EXPECT_EQ(truck->getPosition(), engine::Vec2(1024 + 1500, 384 - 150));
}

TEST_F(StationDispatchTest, DriveLeftWithinTheThreeSecondsNeverOpensTheIntro) {
    for (int way : {0, 1, 2}) {
        openDrive();
        wait(2);
        tap(onScreen(prop<game_op_car2>()));
        // One of the three seconds has passed, so the intro is still pending; the 4 s below
        // outlast the two that remain.
        frames(60);
        clearTrace();
        leaveBy(way);
        EXPECT_EQ(eventsStartingWith({"bgm-stop", "sfx snd/sfx/pop_small.wav"}).size(), 2u) << way;
        wait(4);
        EXPECT_TRUE(hasEvent("enter f1_main")) << way;
        EXPECT_FALSE(hasEvent("enter game_1_intro")) << way;
        EXPECT_TRUE(hasEvent("log game_op_2::~game_op_2()"));
    }
}

TEST_F(StationDispatchTest, RoadPicturesTakeTurnsJumpingPastMinusNineHundredBeforeTheFramesMove) {
    openDrive();
    auto* tile1 = spriteShowing("img/game_op/fire_op02_bg01.png");
    auto* tile2 = spriteShowing("img/game_op/fire_op02_bg02.png");
    ASSERT_NE(tile1, nullptr);
    ASSERT_NE(tile2, nullptr);
    const float w = tile1->getContentSize().width;
    // The second picture starts exactly one width to the right, so the road has no gap.
    EXPECT_FLOAT_EQ(tile2->getPositionX() - tile1->getPositionX(), w);
    // Run tile1 to just past the jump point, then watch one frame.
    while (tile1->getPositionX() >= -900) frames(1);
    const float x2 = tile2->getPositionX();
    frames(1);
    // For example, with w = 1000 and x2 = 95, tile1 jumps to 1095 and moves to 1090 while tile2
    // moves to 90. They end one width apart again, so no gap opens at the jump.
    EXPECT_FLOAT_EQ(tile1->getPositionX(), x2 - 5 + w) << "jumped right after the other, then moved";
    EXPECT_FLOAT_EQ(tile2->getPositionX(), x2 - 5);

    tap(onScreen(prop<game_op_car2>()));
    frames(1);
    // Measured a frame after the tap, when the new speed is already in force.
    const float x = tile2->getPositionX();
    frames(1);
    EXPECT_FLOAT_EQ(tile2->getPositionX(), x - 20) << "20 a frame once the truck leaves";
    EXPECT_EQ(find("snow"), nullptr);
}

TEST_F(StationDispatchTest, ChristmasRoadIsSnowyAndSnowFallsAboveEverythingEverySecond) {
    launch();
    // Set before the drive opens, as the road pictures are chosen when it is built.
    engine::Settings::get().setBool("xmas", true);
    openDrive();
    EXPECT_NE(spriteShowing("img/xmas/fire_op02_bg01.png"), nullptr);
    EXPECT_NE(spriteShowing("img/xmas/fire_op02_bg02.png"), nullptr);
    EXPECT_EQ(spriteShowing("img/game_op/fire_op02_bg01.png"), nullptr);
    wait(3.05);
    int flakes = 0;
    for (engine::Node* child : drive()->getChildren())
        if (auto* flake = dynamic_cast<snow*>(child)) {
            ++flakes;
            // Far above the other layers, so flakes fall in front of the truck. They may start up
            // to 50 beyond either side of the screen.
            EXPECT_EQ(flake->getLocalZOrder(), 100);
            EXPECT_GE(flake->getPositionX(), -50);
            EXPECT_LE(flake->getPositionX(), 1024 + 50);
        }
    // One flake a second gives three in 3.05 s; a fourth is allowed for the time the drive was
    // already up before the wait.
    EXPECT_GE(flakes, 3);
    EXPECT_LE(flakes, 4);
}

}  // namespace
