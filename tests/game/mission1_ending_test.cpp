// Mission 1's ending, and the whole mission played with no asset files at
// all: empty nodes and warnings, but the timed steps, the counters and the
// ways out still work.
#include "mission_fixture.h"

#include <string>

#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/movie/movie.h"
#include "engine/platform/settings.h"
#include "mission1/game_1_ending.h"
#include "mission1/game_1_intro.h"
#include "mission1/game_1_main.h"
#include "mission1/game_1_talk.h"

namespace {

// Adds nothing to MissionFixture; it only gives these tests a suite name of their own, so launch,
// trace and clock helpers all come from the base.
class MissionOneEndingTest : public MissionFixture {};

TEST_F(MissionOneEndingTest, CelebratesWithItsPictureMovieFireworksAndTwoVoices) {
    options.lang = "ko";
    launch();
    clearTrace();
    game_1_ending* ending = openScene<game_1_ending>();
    ASSERT_NE(ending, nullptr);
    // Neither counter has been written since the launch, so one ending takes each from nothing to
    // 1.
    EXPECT_EQ(stored("mission_6"), "1");
    EXPECT_EQ(stored("mission_7"), "1");
    auto* background = dynamic_cast<engine::Sprite*>(find("Sprite"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getTexture()->path(), "img/game1/game01_bg_03.png");
    EXPECT_EQ(background->getPosition(), engine::Vec2(512, 384));
    auto* movie = dynamic_cast<engine::Movie*>(find("Movie"));
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->getPath(), "lwf/fire_g1_ending/fire_g1_ending.lwf");
    EXPECT_EQ(movie->getPosition(), engine::Vec2(0, 750));
    EXPECT_EQ(movie->getLocalZOrder(), 4);
    // The trace line of the movie playing its "end" label. Counting this one line tells a first
    // play from a repeat.
    const std::string end = "lwf lwf/fire_g1_ending/fire_g1_ending.lwf game1_ending end";
    EXPECT_EQ(countEvent(end), 1);
    // Raised by hand in place of the animation reaching its end. The count must go from 1 to 2 at
    // once, which shows that the event restarts the label and not a timer.
    movie->raiseEvent("end_done");
    EXPECT_EQ(countEvent(end), 2) << "the celebration loops";

    atSecond(1.5);
    // The prefix stops before the number because a burst may sound as fire_1 or fire_2; -1 means
    // that no such event was traced.
    EXPECT_NE(frameWith("sfx snd/sfx/fire_"), -1);
    atSecond(4);
    // Compared with the present frame, so the voice must start on the very frame of second 4 and
    // not merely by then. The 1 in the file name goes with the "ko" set above; the test without
    // assets sets no language and hears names ending in 0.
    EXPECT_EQ(sfxFrame("snd/game_1/game1_boy_ending_1.mp3"), frame());
    atSecond(8);
    EXPECT_EQ(sfxFrame("snd/game_1/game1_clear_1.mp3"), frame());
}

TEST_F(MissionOneEndingTest, ATapLeavesWithTheMusicOnWhileTheBackButtonAndAnyKeyStopIt) {
    enum Way { Tap, Back, Key };
    for (Way way : {Tap, Back, Key}) {
        SCOPED_TRACE(way == Tap ? "tap" : way == Back ? "back" : "key");
        // Each way starts from a new launch, so both counters reach only 1 and no award popup
        // stands in the way of the tap.
        launch();
        // Music has to be playing beforehand, or the missing stop in the tap case would prove
        // nothing.
        engine::Audio::get().playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
        ASSERT_NE(openScene<game_1_ending>(), nullptr);
        atSecond(3);
        // Opening the ending also passes through the loader, so the trace is emptied here;
        // otherwise the single LoadingScene expected below would be counted together with that
        // one.
        clearTrace();
        if (way == Tap) tap(700, 300);
        // y runs upward, so 768 - 60 = 708 is a point 60 below the top edge, on the back button.
        if (way == Back) tap(60, 768 - 60);
        if (way == Key) key(66);
        wait(1.5);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        // One line checks both outcomes: the stop must be absent for a tap and present for the
        // back button and the key.
        EXPECT_EQ(hasEvent("bgm-stop"), way != Tap);
        EXPECT_EQ(countEvent("enter LoadingScene"), 1) << "the back button is not also a tap";
        EXPECT_TRUE(hasEvent("enter f1_main"));
        // The line comes from the destructor, so it shows that the scene was freed and not just
        // replaced.
        EXPECT_TRUE(hasEvent("log game_1_ending::~game_1_ending()"));
    }
}

TEST_F(MissionOneEndingTest, AnAwardStillUpWhenAKeyLeavesGoesWithTheEnding) {
    launch();
    // The ending raises 4 to 5, the count that brings an award at 2 s, so at 2.5 s the popup is up
    // when the key comes.
    engine::Settings::get().setInt("mission_6", 4);
    ASSERT_NE(openScene<game_1_ending>(), nullptr);
    atSecond(2.5);
    ASSERT_TRUE(hasEvent("enter popup_archive"));
    back();
    wait(1.5);
    EXPECT_TRUE(hasEvent("log popup_archive::~popup_archive()"));
    EXPECT_TRUE(hasEvent("enter f1_main"));
}

// Runs the mission with every asset taken away. What it checks must therefore hang on clocks,
// positions and counters, not on a picture's size or a movie's events.
class MissionOneWithoutAssetsTest : public MissionFixture {
protected:
    void SetUp() override {
        // The base set-up comes first and the assets go before the test body launches the game.
        MissionFixture::SetUp();
        withoutAssets();
    }
};

TEST_F(MissionOneWithoutAssetsTest, EveryScenePlaysOnAndEveryWayOutWorks) {
    // The trace is not cleared anywhere in this test, so the visits to f1_main add up: the four
    // scenes leave it at 1, 2, 3 and 4.
    launch();
    ASSERT_NE(openScene<game_1_intro>(), nullptr);
    EXPECT_FALSE(eventsStartingWith({"log warning: cannot load movie"}).empty());
    // The two taps stand either side of second 7, when the fireman arrives: at 6.9 s the tap must
    // be silent, at 7.1 s it must go on.
    atSecond(6.9);
    EXPECT_EQ(sfxCount("snd/game_1/game1_boy_intro_2_0.mp3"), 1);
    tap(512, 600);
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0);
    atSecond(7.1);
    tap(512, 600);  // his run never ends, but he has arrived
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter game_1_talk"));
    back();
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter f1_main"));

    ASSERT_NE(openScene<game_1_talk>(), nullptr);
    atSecond(2.5);
    EXPECT_EQ(sfxCount("snd/game_1/game1_boy_0.mp3"), 1);
    tap(560, 400);  // a card with no picture still takes its tap
    frames(1);
    EXPECT_EQ(sfxCount("snd/game_1/game1_txt_2_0.mp3"), 1);
    tap(60, 768 - 60);
    wait(1.5);
    EXPECT_EQ(countEvent("enter f1_main"), 2);

    ASSERT_NE(openScene<game_1_main>(), nullptr);
    atSecond(15);
    EXPECT_EQ(sfxCount("snd/game_1/game1_2floor_0.mp3"), 1);
    tap(60, 768 - 60);  // the question, with no pictures
    // Two frames let the question come up, so that the key is pressed while it is open and has to
    // take the popup away too.
    frames(2);
    key(31);
    wait(1.5);
    EXPECT_EQ(countEvent("enter f1_main"), 3);
    EXPECT_TRUE(hasEvent("log popup_giveup::~popup_giveup()"));

    // Only mission_6 is set one short of its award, so a single popup is due. The first tap below
    // is spent on closing it and the second one leaves.
    engine::Settings::get().setInt("mission_6", 4);
    ASSERT_NE(openScene<game_1_ending>(), nullptr);
    EXPECT_EQ(stored("mission_6"), "5");
    atSecond(4);
    EXPECT_EQ(countEvent("enter popup_archive"), 1);
    tap(512, 384);  // closes the award
    frames(2);
    tap(512, 384);
    wait(1.5);
    EXPECT_EQ(countEvent("enter f1_main"), 4);
}

}  // namespace
