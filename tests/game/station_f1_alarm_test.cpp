// The ground floor's alarm cycle and the emergency call: the alarm 50 s
// after entering, the TV's tap, the mission draw, OK into the garage, cancel
// and the re-arm, the wait while a floor popup is open, and the alarm
// carried across floors.
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "popup_fixture.h"
#include "shell/Management.h"
#include "station/door.h"
#include "station/light.h"
#include "station/popup_emer.h"
#include "station/tv.h"
#include "station_fixture.h"

namespace {

// Drives the floor through simulated taps and waits, then judges it by two records: the event
// trace, which holds scene, music and sound events in order, and the flags of the shared
// Management object. Most cases begin with openRinging(), which lets the alarm start and empties
// the trace, so what is counted later belongs to the action under test. callIn() builds on it and
// leaves the call popup open. Waits are added to the second that the floor has already spent on
// the stage when openFloor() returns.
class StationAlarmTest : public StationFixture {
protected:
    static Management* game() { return Management::sharedManagement(); }
    // Frames from entering the floor to its first start attempt.
    static constexpr int kAlarmFrames = 50 * 60;

    // Opens the floor and lets the alarm ring; the trace is cleared.
    void openRinging() {
        // With the second already spent in openFloor(), the wait ends 51 s after entering, one
        // second past the first start attempt at 50 s.
        openFloor();
        wait(50);
        ASSERT_TRUE(game()->isSirenOn);
        clearTrace();
    }
    // The place is worked out from the hall's present scroll, so ask for it again after any
    // scrolling.
    static engine::Vec2 tvAt() { return onScreen(prop<tv>()); }
    static bool ringing() {
        return game()->isSirenOn && prop<tv>()->isVisible() && prop<light>()->isVisible();
    }
    // The popup is looked for one frame after the tap. A failed ASSERT here returns from this
    // helper alone, so the calling test still runs its next lines.
    void callIn() {
        tap(tvAt());
        frames(1);
        ASSERT_TRUE(popup_emer::isShowing());
    }
};

TEST_F(StationAlarmTest, AlarmGoesOffFiftySecondsAfterTheFloorIsEntered) {
    // The language is set before launch(), so each pass starts the game anew in it. Korean takes
    // the warning file ending in 1, English the one ending in 0.
    for (const char* lang : {"en", "ko"}) {
        options.lang = lang;
        launch();
        openFloor();
        EXPECT_FALSE(prop<tv>()->isVisible());
        EXPECT_FALSE(prop<light>()->isVisible());
        // 1 + 48.5 = 49.5 s on the stage, just short of the attempt; the next second brings it to
        // 50.5 s, just past it.
        wait(48.5);  // the floor has been on the stage for 1 s since it entered
        EXPECT_FALSE(game()->isSirenOn);
        wait(1);
        EXPECT_TRUE(ringing());
        const std::string warning = std::string("bgm snd/sfx/warning_") + (lang[0] == 'k' ? "1" : "0") + ".mp3 loop";
        EXPECT_EQ(frameOf(warning) - frameOf("enter f1_main"), kAlarmFrames);
        std::vector<std::string> music = eventsStartingWith({"bgm"});
        // Keeps the last three music events, since earlier ones may come from launching and
        // entering. The old music has to stop before the warning starts, and the volume is set
        // after that.
        music.erase(music.begin(), music.end() - 3);
        EXPECT_EQ(music, (std::vector<std::string>{"bgm-stop", warning, "bgm-volume 0.6"}));
    }
}

TEST_F(StationAlarmTest, TvOpensTheCallOnlyWhenShownAndTappedWithinTenMoves) {
    openFloor();
    tap(tvAt());  // hidden: claimed, nothing done
    frames(1);
    EXPECT_FALSE(popup_emer::isShowing());
    wait(50);

    struct Case {
        int moves;
        bool opens;
    } cases[] = {{11, false}, {10, true}, {0, true}};
    // The 11-move case comes first and opens nothing, so no popup covers the TV for the next
    // press. Ten moves still count as a tap, eleven do not.
    for (const Case& c : cases) {
        press(tvAt(), c.moves, engine::Vec2(0, 1));  // along y: the hall does not scroll
        EXPECT_EQ(popup_emer::isShowing(), c.opens) << c.moves << " moves";
        // A popup left open would stand in the way of the next case; the cast gives null where
        // none was opened.
        if (auto* popup = dynamic_cast<popup_emer*>(find("popup_emer"))) popup->dismiss();
    }
}

TEST_F(StationAlarmTest, CallStopsTheWarningAndShowsTheMissionDrawnFromThisSecond) {
    openRinging();
    // Repeats the draw the call makes: seeding with the current second and taking rand() % 3 + 1
    // gives a mission from 1 to 3. It holds as long as the clock reads the same second when the
    // call opens.
    std::srand(static_cast<unsigned>(engine::WallClock::now()));
    const int expected = std::rand() % 3 + 1;
    std::srand(777);  // the call reseeds
    callIn();
    // The voice line is copied from the trace because it carries the sound's own id after the file
    // name. at(0) throws if the voice was not played at all.
    EXPECT_EQ(eventsStartingWith({"bgm", "sfx"}),
              (std::vector<std::string>{"bgm-stop", eventsStartingWith({"sfx snd/voice/ready_0.mp3"}).at(0)}));
    EXPECT_EQ(game()->missionNo, expected);
    EXPECT_NE(spriteShowing("img/f1/pop_03_bg_0.png"), nullptr);
    // The mission number ends the picture's name, so mission 2 shows pop_03_bg_02.png.
    engine::Sprite* mission = spriteShowing("img/f1/pop_03_bg_0" + std::to_string(expected) + ".png");
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(game()->isSirenOn) << "calling: the alarm is still on";

    // A second call in the same second draws the same mission.
    dynamic_cast<popup_emer*>(find("popup_emer"))->dismiss();
    // Another foreign seed: an equal result shows that the draw depends on the second and not on
    // the generator's earlier state.
    std::srand(4242);
    callIn();
    EXPECT_EQ(game()->missionNo, expected);
}

TEST_F(StationAlarmTest, OkEndsTheAlarmAndOpensTheGarage) {
    openRinging();
    callIn();
    // Drops the music stop and the voice of the call itself, so the music list below begins with
    // what OK does.
    clearTrace();
    tapButton("img/f1/pop_03_bt_01_0.png");
    EXPECT_TRUE(hasEvent("log popup_emer::~popup_emer()"));
    EXPECT_FALSE(popup_emer::isShowing());
    EXPECT_FALSE(game()->isSirenOn);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    frames(2);
    EXPECT_TRUE(hasEvent("enter game_op_1"));
    // The hub music plays until the garage sets its own.
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm-stop", "bgm snd/bgm/bgm_1.mp3 loop", "bgm-volume 0.3",
                                        "bgm snd/bgm/rush.mp3 loop", "bgm-volume 0.3"}));
}

TEST_F(StationAlarmTest, CancelEndsTheAlarmWhichRingsAgainSixtySecondsLater) {
    openRinging();
    callIn();
    const int drawn = game()->missionNo;
    tapButton("img/f1/pop_03_bt_02_0.png");
    EXPECT_FALSE(popup_emer::isShowing());
    EXPECT_FALSE(game()->isSirenOn);
    EXPECT_FALSE(prop<tv>()->isVisible());
    EXPECT_FALSE(prop<light>()->isVisible());
    EXPECT_EQ(game()->missionNo, drawn);
    // The new 60 s count from the cancel, not from entering. At 59 s the floor is still quiet, at
    // 60.5 s it rings, and the trace puts the start at 3600 frames, give or take one.
    const long long cancelled = frame();
    wait(59);
    EXPECT_FALSE(game()->isSirenOn);
    wait(1.5);
    EXPECT_TRUE(ringing());
    EXPECT_NEAR(frameOf("bgm snd/sfx/warning_0.mp3 loop") - cancelled, 60 * 60, 1);
}

TEST_F(StationAlarmTest, OpenFloorPopupPutsEachStartAttemptOffFiftySeconds) {
    openFloor();  // 1 s on the stage
    // 1 + 48 = 49 s, so the flag goes up one second before the first attempt at 50 s.
    wait(48);
    game()->isPopupOpen = true;  // as the puzzle popup's show() sets it
    wait(2);
    EXPECT_FALSE(game()->isSirenOn);
    // Now at 101 s: the second attempt, at 100 s, has also found the flag set.
    wait(50);
    EXPECT_FALSE(game()->isSirenOn);
    wait(20);
    // Cleared at 121 s, yet nothing rings at once, because the floor looks at the flag again at
    // its next attempt. The checks at 149 s and 151 s enclose that attempt.
    game()->isPopupOpen = false;
    wait(28);
    EXPECT_FALSE(game()->isSirenOn) << "the next attempt comes 150 s after entering";
    wait(2);
    EXPECT_TRUE(ringing());
}

TEST_F(StationAlarmTest, WarningPlaysOnThroughADoorAndRingsAgainAtOnceBackOnTheFloor) {
    openRinging();
    door* left = prop<door>(0);
    // The first tap opens the door and the second walks through, so both are needed to change
    // floors.
    tap(onScreen(left));
    frames(1);
    tap(onScreen(left));
    wait(3);
    ASSERT_TRUE(hasEvent("enter b1_main"));
    EXPECT_FALSE(hasEvent("bgm-stop"));
    EXPECT_TRUE(game()->isSirenOn);

    clearTrace();
    // openFloor() leaves the floor one second old, far from the usual 50 s. The flag that was
    // still set makes the alarm start on entering, and the warning is started afresh.
    openFloor();
    EXPECT_TRUE(ringing()) << "at once";
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm-stop", "bgm snd/sfx/warning_0.mp3 loop", "bgm-volume 0.6"}));
}

TEST_F(StationAlarmTest, SecondFingerOnTheTvOpensNoSecondCall) {
    openRinging();
    const engine::Vec2 at = tvAt();
    // Both fingers are down on the TV before either lifts, so the second lift comes when the first
    // has already opened the call.
    down(at.x, at.y, 0);
    down(at.x + 20, at.y, 1);
    frames(1);
    up(at.x, at.y, 0);
    frames(1);
    up(at.x + 20, at.y, 1);
    frames(1);
    EXPECT_EQ(countEvent("enter popup_emer"), 1);
    EXPECT_EQ(static_cast<int>(eventsStartingWith({"sfx snd/voice/ready_0.mp3"}).size()), 1);
}

TEST_F(StationAlarmTest, CallStillUpWhenTheBackKeyLeavesGoesWithTheFloor) {
    openRinging();
    callIn();
    // The call is left open on purpose: leaving the floor has to destroy the popup and take back
    // its showing state, or the next visit would find it still marked as open.
    back();
    frames(3);
    EXPECT_TRUE(hasEvent("log popup_emer::~popup_emer()"));
    EXPECT_FALSE(popup_emer::isShowing());
    EXPECT_FALSE(floorPopupShowing());
}

TEST_F(StationAlarmTest, ButtonsWithNoFloorLiveOnlyCloseTheCall) {
    launch();
    showScene(touch_probe::createScene());
    // Set by hand, as there is no floor to ring. It must still be true after both buttons, which
    // shows that they leave the alarm alone without a floor.
    game()->isSirenOn = true;
    for (const char* button : {"img/f1/pop_03_bt_01_0.png", "img/f1/pop_03_bt_02_0.png"}) {
        popup_emer* popup = popup_emer::create();
        ASSERT_NE(popup, nullptr);
        // The popup is built here without the TV, so the test supplies the panel picture itself,
        // before show().
        popup->panelPicture = "img/f1/pop_03_bg_0.png";
        popup->show();
        wait(1);
        clearTrace();
        tapButton(button);
        frames(2);
        EXPECT_TRUE(hasEvent("log popup_emer::~popup_emer()"));
        EXPECT_FALSE(hasEvent("enter LoadingScene"));
        EXPECT_TRUE(eventsStartingWith({"bgm", "sfx"}).empty());
        EXPECT_TRUE(game()->isSirenOn);
    }
}

}  // namespace
