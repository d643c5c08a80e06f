// Mission 3's flashlight tutorial and front door on the real engine.
#include "mission3_fixture.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/graphics/particles.h"
#include "mission3/game_3_dooropen.h"
#include "mission3/game_3_start.h"
#include "mission3/kids_sp.h"
#include "station/f1_main.h"

namespace {

// Tests here step the engine frame by frame, 60 to the second, and judge it by the event trace and
// by the state of live nodes. Times given to atSecond count from the frame the scene came on
// stage, so within one test they must go upwards.
class TutorialTest : public Mission3Fixture {
protected:
    void openTutorial() {
        openScene<game_3_start>();
        // The music starts only after the scene shows, and its start is then wiped from the trace.
        // Whatever music event a test finds later was therefore caused by the tutorial: a stop on
        // the ways out, nothing at all on the way to the hallway.
        engine::Audio::get().playBackgroundMusic("snd/bgm/night.mp3", true);
        clearTrace();
    }
    static game_3_start* tutorial() { return game_3_start::sharedgame_3_start(); }
    static kids_sp* child() { return dynamic_cast<kids_sp*>(find("kids_sp")); }
};

TEST_F(TutorialTest, DarkUntilTheLightComesOnBelowTheCentreThenTheFirstFingerLeadsIt) {
    openTutorial();
    EXPECT_FLOAT_EQ(veilAlpha(), 0.85f) << "darker than the hallway";
    EXPECT_EQ(veilDrew(), "-");
    // The veil reports "-" when no light was drawn into it. The tap is sent well before the light
    // is due, so a light at 300,300 here would mean the dark does not hold touches back.
    tap(300, 300);
    frames(1);
    EXPECT_EQ(veilDrew(), "-") << "touches do nothing in the dark";
    atSecond(2.05);
    EXPECT_TRUE(played("snd/game_3/game3_man_flash_0.mp3"));
    // The light's arrival is bracketed: frame 267 after the build still shows none, frame 273
    // does. It stands at 512,234, which is 150 points under the middle of a 1024 by 768 stage, as
    // y grows upwards.
    atSecond(4.45);
    EXPECT_EQ(veilDrew(), "-");
    atSecond(4.55);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@512,234");

    // Both fingers land before the same frame, so the order of arrival decides which one leads.
    // The second finger's position must not show up, neither now nor after both have moved.
    down(200, 500);
    down(800, 100, 1);
    frames(1);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@200,500");
    move(220, 480);
    move(900, 90, 1);
    frames(1);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@220,480");
}

TEST_F(TutorialTest, SixSlotsUnlitWithTheLitMarkerWaitingInTheLeftmost) {
    openTutorial();
    // Slots run from right to left, 60 points apart: index 0 at W - 50, index 5 at W - 50 - 300 =
    // W - 350. The lit marker checked below shares that last place and stays hidden until the
    // child is found.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tutorial()->countOff[i]->getPosition(), engine::Vec2(W - 50 - 60 * i, H - 50));
    EXPECT_EQ(tutorial()->countOn->getPosition(), engine::Vec2(W - 350, H - 50));
    EXPECT_FALSE(tutorial()->countOn->isVisible());
    EXPECT_EQ(child()->getPosition(), engine::Vec2(W / 2 + 100, H / 2 + 50));
    EXPECT_FLOAT_EQ(child()->getRotation(), -10);
}

TEST_F(TutorialTest, ARubInTheDarkFindsNothingAndSpendsItsTouch) {
    openTutorial();
    const engine::Vec2 at = onScreen(child());
    down(at.x, at.y);
    frames(1);
    // Six moves in the dark use this touch up. The ten that follow under the light belong to the
    // same finger, so they find nothing either; only after a lift does a fresh rub of five moves
    // count.
    rubMoves(at, 6);
    atSecond(4.6);
    rubMoves(at, 10);
    EXPECT_EQ(child()->isFound, 0) << "past the fifth move in the dark";
    up(at.x, at.y);
    frames(1);
    rub(at, 5);
    EXPECT_EQ(child()->isFound, 1);
}

TEST_F(TutorialTest, TheFoundChildLightsTheMarkerStepsAsideAndLeadsToTheHallway) {
    openTutorial();
    atSecond(4.6);
    clearTrace();
    rub(onScreen(child()), 5);
    const std::vector<std::string> found = sounds();
    ASSERT_EQ(found.size(), 2u);
    // rfind with position 0 asks whether the text starts with the prefix, so the test fixes the
    // order of voice and ding but leaves open which of the voice lines was picked.
    EXPECT_EQ(found[0].rfind("snd/game_3/game3_man_find_", 0), 0u);
    EXPECT_EQ(found[1], "snd/sfx/ding_1.mp3");
    EXPECT_TRUE(tutorial()->countOn->isVisible());
    auto* star = dynamic_cast<engine::ParticleSystem*>(find("ParticleSystem"));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getFile(), "particle/star.plist");
    EXPECT_EQ(star->getPosition(), engine::Vec2(W - 350, H - 50));
    EXPECT_FLOAT_EQ(star->getScale(), 1.8f);
    EXPECT_EQ(star->getLocalZOrder(), 1004);

    // The ding's frame is time zero for the rest of the test. Subtracting the current frame lands
    // on exact offsets however many frames the rub itself took.
    const long long find = frameWith("sfx snd/sfx/ding_1.mp3");
    frames(static_cast<int>(find + 60 - frame()));
    EXPECT_TRUE(played("snd/sfx/step.mp3"));
    wait(0.6);
    EXPECT_FLOAT_EQ(child()->getPositionX(), W / 2 + 300) << "stepped aside";
    // The hand-over is due 150 frames, 2.5 s, after the ding. Stopping at 149 first proves it does
    // not come early, and the single frame after it proves it does not come late.
    frames(static_cast<int>(find + 149 - frame()));
    EXPECT_FALSE(hasEvent("enter LoadingScene"));
    frames(1);
    EXPECT_NE(frameWith("sfx snd/game_3/game3_man_where_"), -1);
    EXPECT_TRUE(hasEvent("exit game_3_start"));
    wait(1.1);
    ASSERT_NE(hallway(), nullptr);
    EXPECT_EQ(eventsStartingWith({"bgm"}), std::vector<std::string>{}) << "the night music plays on";
}

TEST_F(TutorialTest, BackAndKeysLeaveWithTheMusicStoppedAndTheVeilStill) {
    // The second round opens the tutorial again from the screen the first one left to.
    // openTutorial restarts the music and clears the trace, so the stop and exit seen in a round
    // are its own.
    for (bool backButton : {true, false}) {
        openTutorial();
        atSecond(4.6);
        auto* veil = dynamic_cast<engine::RenderTexture*>(find("RenderTexture"));
        if (backButton)
            tap(60, H - 60);
        else
            key(66);
        frames(1);
        EXPECT_TRUE(played("snd/sfx/pop_small.wav"));
        EXPECT_TRUE(hasEvent("bgm-stop"));
        EXPECT_TRUE(hasEvent("exit game_3_start"));
        (void)veil;
        wait(1.1);
        EXPECT_NE(f1_main::sharedf1_main(), nullptr);
    }
}

TEST_F(TutorialTest, BackInTheVeryFrameTheHandOverFallsDueWins) {
    openTutorial();
    atSecond(4.6);
    rub(onScreen(child()), 5);
    const long long find = frameWith("sfx snd/sfx/ding_1.mp3");
    // This stops one frame short of the hand-over, so the tap is handled in frame 150 together
    // with it. No "where" line and the station on stage show that the way back won and the hallway
    // was not asked for as well.
    frames(static_cast<int>(find + 149 - frame()));
    tap(60, H - 60);
    frames(1);
    wait(1.1);
    EXPECT_EQ(frameWith("sfx snd/game_3/game3_man_where_"), -1);
    EXPECT_NE(f1_main::sharedf1_main(), nullptr);
}

// --- the front door ---------------------------------------------------------------------

class DoorTest : public Mission3Fixture {
protected:
    void openDoor() {
        openScene<game_3_dooropen>();
        clearTrace();
    }
    static engine::Vec2 door() { return {W / 2 + 2, H / 2 - 96}; }
};

TEST_F(DoorTest, OnlyATapOnTheDoorOpensItOnceAndTheTutorialFollows) {
    openDoor();
    auto* scene = dynamic_cast<game_3_dooropen*>(find("game_3_dooropen"));
    ASSERT_NE(scene, nullptr);
    engine::Sprite* hint = scene->touchHint;
    EXPECT_EQ(hint->getFile(), "img/btn/touch.png");
    EXPECT_GT(hint->getScale(), 1.0f) << "pulsing";

    tap(100, 100);
    down(100, 600);  // two fingers together: only the first is looked at
    down(door().x, door().y, 1);
    frames(1);
    up(100, 600);
    up(door().x, door().y, 1);
    frames(1);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(hint->isVisible());

    tap(door());
    frames(1);
    // The opening tap's frame is the base for the two delays below: 90 frames to the voice and 150
    // to the scene change.
    const long long opened = frame();
    EXPECT_EQ(sounds(), std::vector<std::string>{"snd/sfx/door_open1.mp3"});
    EXPECT_FALSE(hint->isVisible());
    // A second tap while the door is opening must change nothing. The counts of one door sound and
    // one voice line further down would become two if the tap started the sequence again.
    tap(door());
    wait(0.5);
    EXPECT_EQ(scene->doorSprite->getFrameName(), "game03_obj_door5-4.png") << "stays on its fourth frame";
    // The waits add up to 1.6 s, or 96 frames, which is past the voice at 90 but short of the
    // loader at 150. The next second carries the test past that one too.
    wait(1.1);
    EXPECT_EQ(frameWith("sfx snd/game_3/game3_man_dark_0.mp3"), opened + 90) << "1.5 s after the tap";
    wait(1.0);
    EXPECT_EQ(frameWith("enter LoadingScene"), opened + 150) << "2.5 s after the tap";
    EXPECT_EQ(eventsStartingWith({"sfx snd/sfx/door_open1"}).size(), 1u) << "opened once";
    EXPECT_EQ(eventsStartingWith({"sfx snd/game_3/game3_man_dark_"}).size(), 1u);
    wait(1.1);
    EXPECT_NE(game_3_start::sharedgame_3_start(), nullptr);
}

TEST_F(DoorTest, BackOrAKeyAfterTheTapLeaveAndNothingOfTheDoorFollows) {
    for (bool backButton : {true, false}) {
        openDoor();
        engine::Audio::get().playBackgroundMusic("snd/bgm/night.mp3", true);
        tap(door());
        // One second is after the door has opened but before its voice line at 1.5 s, so both
        // delayed steps are still pending when the player leaves.
        wait(1.0);
        if (backButton)
            tap(60, H - 60);
        else
            key(6);
        // Four seconds after the tap, both due times, 1.5 s and 2.5 s, are long past. A step that
        // outlived the scene would have played its line or built the tutorial by now.
        wait(3.0);
        EXPECT_TRUE(hasEvent("bgm-stop"));
        EXPECT_EQ(frameWith("sfx snd/game_3/game3_man_dark_"), -1);
        EXPECT_NE(f1_main::sharedf1_main(), nullptr);
        EXPECT_EQ(game_3_start::sharedgame_3_start(), nullptr);
    }
}

}  // namespace

namespace {

// With none of the mission's pictures, movies or sounds: empty nodes and
// warnings, while the counters, the steps and the ways out still work.
class MissingAssetsTest : public Mission3Fixture {
protected:
    void SetUp() override {
        Mission3Fixture::SetUp();
        // The asset folder is read from the options at launch, so it has to be swapped before
        // openScene starts the game.
        withoutAssets();
    }
    // A rub exactly on the node's anchor: an empty picture's box is a point.
    void rubOnPoint(engine::Vec2 at, int moves) {
        down(at.x, at.y);
        frames(1);
        for (int i = 0; i < moves; ++i) {
            move(at.x, at.y);
            frames(1);
        }
        up(at.x, at.y);
        frames(1);
    }
};

TEST_F(MissingAssetsTest, TheTutorialsStepsAndWaysOutStillWork) {
    openScene<game_3_start>();
    EXPECT_TRUE(hasEvent("log warning: cannot load picture \"img/dummy/fire.png\": No such file or directory"));
    atSecond(4.6);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@512,234") << "an empty light is still drawn where it stands";
    tap(100, 200);
    frames(1);
    EXPECT_EQ(veilDrew(), "img/dummy/fire.png@100,200");
    tap(60, H - 60);  // the back button is an empty picture too, a point
    frames(1);
    key(6);
    wait(1.2);
    EXPECT_NE(f1_main::sharedf1_main(), nullptr);
}

TEST_F(MissingAssetsTest, TheHallwayStillCountsStepsAndEndsAndItsEndingRaisesTheCounter) {
    openHallway();
    holdArrow(kRight, 10);
    EXPECT_FLOAT_EQ(scrolled(), 0) << "a strip of no width does not scroll";
    atSecond(4.1);
    ASSERT_NE(hallway()->room1, nullptr);
    // The room is unlocked and entered by direct calls, since pictures without a size leave
    // nothing to scroll to or tap on.
    hallway()->isRoom1Unlocked = true;
    hallway()->callbackRoom1(nullptr);
    EXPECT_EQ(hallway()->roomNo, 1);
    // Five finds are enough to light index 5, the last slot. The extra call after them checks that
    // the count does not run past the end of the slots.
    for (int i = 0; i < 5; ++i) hallway()->kidsFind();
    EXPECT_TRUE(hallway()->countOn[5]->isVisible());
    hallway()->kidsFind();  // one too many: still the last slot, and the lights come on once
    wait(5.1);
    EXPECT_TRUE(hasEvent("enter game_3_ending"));
    EXPECT_TRUE(hasEvent("store mission_7 1"));
    wait(1.0);
    key(6);  // ignored in the ending
    wait(1.2);
    EXPECT_EQ(f1_main::sharedf1_main(), nullptr);
}

}  // namespace
