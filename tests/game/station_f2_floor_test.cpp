// The upper floor as a player meets it: where it opens, the music it finds,
// its entry banner, the back key, and its twin of the ground floor's alarm.
#include "floor_fixture.h"

#include "engine/graphics/particles.h"
#include "station/f2_main.h"
#include "station/light.h"
#include "station/popup_emer.h"
#include "station/popup_mission_f2.h"
#include "station/santa.h"
#include "station/tv.h"

namespace {

// Checks the floor from two sides: the trace of events it records and the live nodes and flags it
// leaves behind. A test launches the game, opens the floor, acts through touches, keys or waits,
// then compares. Opening starts a fresh trace, and later steps clear it again wherever earlier
// events would blur the result. Music, settings and the game() flags outlive a single floor, so a
// test sets them before opening when the floor has to find them on entry. Times are exact frame
// counts between two events, at 60 frames a second.
class UpperFloorTest : public FloorFixture {};

TEST_F(UpperFloorTest, OpensAtItsRightEndOnAnyScreenNarrowerThanItsRoom) {
    // The room is 3072 wide: its right edge meets the screen's; on a wider
    // screen it stays at its left end.
    struct Case {
        engine::Size window;
        // Window width less room width, held at 0 or below: 1024 - 3072 = -2048 and 1366 - 3072 =
        // -1706, but 4000 - 3072 = 928 becomes 0.
        float offset;
    } cases[] = {{{1024, 768}, -2048}, {{1366, 768}, 1366 - 3072}, {{4000, 768}, 0}};
    for (const Case& c : cases) {
        options.windowSize = c.window;
        launch();
        openUpperFloor();
        EXPECT_EQ(floorOffset(), c.offset) << c.window.width;
    }
}

TEST_F(UpperFloorTest, KeepsTheMusicItFindsAndStartsTheHubMusicInSilence) {
    launch();
    playHubMusic();
    openUpperFloor();
    EXPECT_TRUE(eventsStartingWith({"bgm"}).empty()) << "the music playing goes on untouched";
    EXPECT_TRUE(hasEvent("log ------------- 2016 6 1"));

    engine::Audio::get().stopBackgroundMusic();
    openUpperFloor();
    // The stop just above is a bgm event too, yet this exact list lacks it: what is compared is
    // the entry alone, a start followed by its volume.
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm snd/bgm/bgm_1.mp3 loop", "bgm-volume 0.3"}));
}

TEST_F(UpperFloorTest, AsksForTheBannerOnEverySecondEntryOutsideTheAdFreeWindow) {
    launch();
    // adCount goes up by one per entry and the banner comes on even counts: 1 no, 2 yes, 3 no, 4
    // yes.
    for (bool banner : {false, true, false, true}) {
        openUpperFloor();
        EXPECT_EQ(hasEvent("host addFlexiPointToView ()V"), banner) << "adCount " << game()->adCount;
    }
    EXPECT_EQ(game()->adCount, 4);
    EXPECT_FALSE(hasEvent("host addPanelToView ()V"));

    options.time = "2016-12-21 10:00:00";
    launch();
    openUpperFloor();
    // Two entries are needed here, since the first after a launch asks for no banner on ordinary
    // days either.
    openUpperFloor();
    EXPECT_EQ(game()->adCount, 0) << "the ad-free window counts nothing";
    EXPECT_FALSE(hasEvent("host addFlexiPointToView ()V"));
}

TEST_F(UpperFloorTest, BackKeyLeavesForTheTitleEndingARunningAlarm) {
    struct Case {
        bool alarm;
        bool xmas;
        const char* title;
    } cases[] = {{false, false, "index_page"}, {true, false, "index_page"}, {true, true, "index_xmas"}};
    for (const Case& c : cases) {
        launch();
        engine::Settings::get().setBool("xmas", c.xmas);
        playHubMusic();
        game()->isSirenOn = c.alarm;
        openUpperFloor();
        // With the alarm flag already set, entering records a stop and a new warning of its own.
        // Clearing here leaves just what the back key causes.
        clearTrace();
        back();
        frames(1);
        EXPECT_FALSE(game()->isSirenOn);
        std::vector<std::string> expected{"sfx snd/sfx/pop_small.wav"};
        if (c.alarm) expected.push_back("bgm-stop");
        EXPECT_EQ(sounds("enter LoadingScene"), expected) << "without an alarm the hub music plays into the title";
        wait(1.5);
        EXPECT_TRUE(hasEvent(std::string("enter ") + c.title));
        // The destructor's line shows that no timer, listener or popup still holds the old floor
        // once the title is up.
        EXPECT_TRUE(hasEvent("log f2_main::~f2_main()"));
    }
}

TEST_F(UpperFloorTest, AlarmRingsFiftySecondsInAtTheVolumeInForceAndComesBackFiftyFiveSecondsAfterCancel) {
    launch();
    playHubMusic();
    openUpperFloor();
    tv* screen = prop<tv>();
    light* lamp = prop<light>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(lamp->isVisible());

    wait(50);
    // 50 * 60 = 3000 frames, counted from the floor's entering and not from the wait, so the
    // frames spent on opening do not shift the result.
    EXPECT_EQ(framesBetween("enter f2_main", "bgm snd/sfx/warning_0.mp3 loop"), 50 * 60);
    EXPECT_TRUE(game()->isSirenOn);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(lamp->isVisible());
    EXPECT_FALSE(hasEvent("bgm-volume 0.6")) << "upstairs the warning keeps the volume in force";
    // 0.3 is the level the hub music was playing at.
    EXPECT_FLOAT_EQ(engine::Audio::get().getBackgroundMusicVolume(), 0.3f);

    // The call, then cancel: the alarm ends and re-arms.
    scrollFloorTo(2497);
    press(onScreen(screen));
    popup_emer* call = prop<popup_emer>();
    ASSERT_NE(call, nullptr);
    // The first ring has to leave the trace, or the count at the end of the test could pair with
    // it instead of the second one.
    clearTrace();
    tap(centreOf(within<engine::MenuItemImage>(call, 0)));  // cancel lies first in the panel
    frames(1);
    EXPECT_FALSE(game()->isSirenOn);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(hasEvent("bgm snd/bgm/bgm_1.mp3 loop"));
    EXPECT_TRUE(hasEvent("bgm-volume 0.3"));
    // One second more than the 55 needed; the exact figure, 3300 frames from the hub music's
    // return, is checked below.
    wait(56);
    EXPECT_EQ(framesBetween("bgm snd/bgm/bgm_1.mp3 loop", "bgm snd/sfx/warning_0.mp3 loop"), 55 * 60);
}

TEST_F(UpperFloorTest, OkToTheCallUpstairsEndsTheAlarmAndSendsTheCrewToTheGarage) {
    launch();
    playHubMusic();
    openUpperFloor();
    wait(50);
    ASSERT_TRUE(game()->isSirenOn);
    scrollFloorTo(2497);
    press(onScreen(prop<tv>()));
    popup_emer* call = prop<popup_emer>();
    ASSERT_NE(call, nullptr);
    clearTrace();
    tap(centreOf(within<engine::MenuItemImage>(call, 1)));  // OK lies above cancel
    frames(1);
    EXPECT_FALSE(game()->isSirenOn);
    // The order counts: the warning is stopped before the hub music starts, and the volume follows
    // the start.
    EXPECT_EQ(sounds("enter LoadingScene"),
              (std::vector<std::string>{"sfx snd/sfx/pop_small.wav", "bgm-stop", "bgm snd/bgm/bgm_1.mp3 loop",
                                        "bgm-volume 0.3"}));
    // Which number is drawn is left open, so the range is checked; the scene expected below is the
    // same for 1, 2 and 3.
    EXPECT_GE(game()->missionNo, 1);
    EXPECT_LE(game()->missionNo, 3);
    wait(1.5);
    EXPECT_TRUE(hasEvent("log f2_main::~f2_main()"));
    EXPECT_TRUE(hasEvent("enter game_op_1"));
}

TEST_F(UpperFloorTest, ChristmasBringsSantaAndTheSocksUpstairsAndSantasPuffScrollsWithTheRoom) {
    launch();
    openUpperFloor();
    EXPECT_EQ(prop<santa>(), nullptr);
    EXPECT_EQ(spriteShowing("img/xmas/fire_f1_socks.png"), nullptr);

    // Changed while the game runs: the next opening builds the floor anew and picks the flag up
    // without a relaunch.
    engine::Settings::get().setBool("xmas", true);
    openUpperFloor();
    engine::Sprite* socks = spriteShowing("img/xmas/fire_f1_socks.png");
    ASSERT_NE(socks, nullptr);
    EXPECT_EQ(socks->getPosition(), engine::Vec2(2490, 300));
    EXPECT_EQ(socks->getLocalZOrder(), 1);
    santa* visitor = prop<santa>();
    ASSERT_NE(visitor, nullptr);
    // A copy, because the press below takes santa out of the scene and visitor must not be read
    // after that.
    const engine::Vec2 stood = visitor->getPosition();
    EXPECT_GE(stood.x, 900);
    EXPECT_LE(stood.x, 2900);
    // The cast drops any fraction, so 1200.5 would be compared with 1200 and fail.
    EXPECT_EQ(stood.x, static_cast<float>(static_cast<int>(stood.x))) << "a whole number";
    EXPECT_EQ(stood.y, 130);
    EXPECT_EQ(visitor->getLocalZOrder(), 11);

    scrollFloorTo(stood.x);
    press(onScreen(visitor));
    EXPECT_EQ(prop<santa>(), nullptr);
    auto* puff = dynamic_cast<engine::ParticleSystem*>(find("ParticleSystem"));
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->getParent(), floorView()->getContainer()) << "beside the room's content, scrolling with it";
    EXPECT_EQ(puff->getPosition(), engine::Vec2(stood.x - 30, 130));
}

TEST_F(UpperFloorTest, EnteringDuringAnAlarmRestartsItAtOnceAtTheGroundFloorsVolume) {
    launch();
    engine::Audio::get().playBackgroundMusic("snd/sfx/warning_0.mp3", true);
    engine::Audio::get().setBackgroundMusicVolume(0.6f);
    game()->isSirenOn = true;
    openUpperFloor();
    // The prefix also matches bgm-volume, so the exact list proves that entry sets no volume,
    // which is why the 0.6 set above survives.
    EXPECT_EQ(eventsStartingWith({"bgm"}), (std::vector<std::string>{"bgm-stop", "bgm snd/sfx/warning_0.mp3 loop"}));
    EXPECT_TRUE(prop<tv>()->isVisible());
    EXPECT_FLOAT_EQ(engine::Audio::get().getBackgroundMusicVolume(), 0.6f);
}

TEST_F(UpperFloorTest, AnOpenTrophyDetailHoldsTheAlarmOffInFiftySecondSteps) {
    launch();
    playHubMusic();
    openUpperFloor();
    scrollFloorTo(1070);
    press(onScreen(within<engine::MenuItemImage>(floorView(), 0)));  // trophy 1, always lit
    ASSERT_NE(prop<popup_mission_f2>(), nullptr);
    // At 110 s the attempts due at 50 s and 100 s have both met the open detail and been put off
    // by another 50 s.
    wait(50 + 50 + 10);
    EXPECT_FALSE(hasEvent("bgm snd/sfx/warning_0.mp3 loop")) << "two attempts while the detail is up";
    tap(centreOf(within<engine::MenuItemImage>(prop<popup_mission_f2>(), 0)));
    frames(1);
    EXPECT_FALSE(game()->isPopupOpen);
    // Closing at 110 s does not ring at once: the third attempt is due at 150 s, and 110 + 41 =
    // 151 takes the test just past it.
    wait(41);
    EXPECT_EQ(framesBetween("enter f2_main", "bgm snd/sfx/warning_0.mp3 loop"), 150 * 60);
}

}  // namespace
