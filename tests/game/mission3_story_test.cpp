// Mission 3's intro, dialogue and ending on the real game: the night music,
// the gate that opens with the boy's call, the three speech cards into the
// front door, and the ending's hub music, counter, award and ways home.
#include "mission3_fixture.h"

#include "engine/audio/audio.h"
#include "engine/platform/settings.h"
#include "mission3/game_3_boy.h"
#include "mission3/game_3_dooropen.h"
#include "mission3/game_3_ending.h"
#include "mission3/game_3_intro.h"
#include "mission3/game_3_talk.h"
#include "station/f1_main.h"

namespace {

// Plays the scenes around the search one at a time, each opened directly through the loader and
// not by playing up to it. Moments are counted from builtAt, the frame the scene was built, at 60
// frames a second, so a sound due at 3.5 s is expected at builtAt + 210. Waits between inputs let
// a movie or a scene change finish, and the trace then tells which sounds, music and scenes
// followed. The ending tests go through openEnding, which plants the saved counter and the music
// before the scene is built.
class StoryTest : public Mission3Fixture {};

// --- the intro ----------------------------------------------------------------------------

TEST_F(StoryTest, IntroSendsEventThreeStartsTheNightMusicAndOpensItsGateWithTheBoysCall) {
    launch();
    // Cleared after launch, so the exact list of music events below holds only what the intro
    // itself started.
    clearTrace();
    game_3_intro* intro = openScene<game_3_intro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(hasEvent("host trackEvent (I)V 3"));
    EXPECT_EQ(eventsStartingWith({"bgm"}),
              (std::vector<std::string>{"bgm snd/bgm/night.mp3 loop", "bgm-volume 0.6"}));
    ASSERT_NE(intro->boy, nullptr);
    EXPECT_EQ(intro->boy->getPosition(), engine::Vec2(W / 2 - 240, 245));

    // A tenth of a second before the boy's call at 3.5 s. The car's stop sound has already played
    // at frame 180, so a tap that stays silent here shows that the gate waits for the call and not
    // for the car.
    atSecond(3.4);
    tap(500, 500);
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0) << "the gate is shut";
    EXPECT_EQ(sfxFrame("snd/sfx/car_stop.wav"), builtAt + 180);
    ASSERT_NE(intro->car, nullptr);
    atSecond(3.5);
    EXPECT_EQ(sfxFrame("snd/game_3/game3_intro_boy_0.mp3"), builtAt + 210);
    atSecond(4.0);
    EXPECT_GT(intro->car->getPositionX(), W - 490) << "still driving in";
    EXPECT_EQ(intro->car->getInstance("game03_car").label, "go");
    down(100, 100);
    down(900, 100, 1);  // two fingers at once: one change of scene
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    wait(1.2);
    EXPECT_NE(shownLayer<game_3_talk>(), nullptr);
    EXPECT_FALSE(hasEvent("bgm-stop")) << "the night music plays on";
}

TEST_F(StoryTest, IntroEngineComesToRestAfterItsSmallRollBack) {
    game_3_intro* intro = openScene<game_3_intro>();
    ASSERT_NE(intro, nullptr);
    // The car has just been placed past the right edge, beyond x 1514. It reaches 524 at 5.0 s and
    // then rolls back ten points to rest at 534 by 5.2 s.
    atSecond(3.0);
    ASSERT_NE(intro->car, nullptr);
    EXPECT_GT(intro->car->getPositionX(), W + 490) << "just outside the right edge";
    EXPECT_FLOAT_EQ(intro->car->getPositionY(), 380);
    atSecond(5.0);
    EXPECT_FLOAT_EQ(intro->car->getPositionX(), W - 500);
    atSecond(5.2);
    EXPECT_EQ(intro->car->getPosition(), engine::Vec2(W - 490, 380));
}

TEST_F(StoryTest, IntroBackInTheFrameAStepFallsDueWinsAndNothingOfThatStepSounds) {
    struct Step {
        double at;
        const char* sound;
    };
    for (const Step& step : {Step{3.0, "snd/sfx/car_stop.wav"}, Step{3.5, "snd/game_3/game3_intro_boy_0.mp3"}}) {
        ASSERT_NE(openScene<game_3_intro>(), nullptr);
        // Stops one frame short of the step: for 3.0 s that is builtAt + 179, for 3.5 s builtAt +
        // 209. The tap is then handled in the very frame the step falls due, and leaving has to
        // win over it.
        frames(static_cast<int>(builtAt + step.at * 60 - 1 - frame()));
        tap(60, H - 60);
        frames(1);
        wait(1.5);
        EXPECT_EQ(sfxCount(step.sound), 0) << step.sound;
        EXPECT_NE(f1_main::sharedf1_main(), nullptr);
        endGame();
    }
}

// --- the dialogue --------------------------------------------------------------------------

TEST_F(StoryTest, ThreeTapsOnTheNewestCardLeadToTheFrontDoorTheBoyTalkingWithTheFirstTwo) {
    game_3_talk* talk = openScene<game_3_talk>();
    ASSERT_NE(talk, nullptr);
    ASSERT_NE(talk->boy, nullptr);
    clearTrace();
    atSecond(2.0);
    EXPECT_EQ(talk->talk.step, 1);
    EXPECT_EQ(sfxCount("snd/game_3/game3_talk_boy_1_0.mp3"), 1);
    EXPECT_EQ(talk->boy->lwfNode->getInstance("game03_boy_talk").label, "touch");
    EXPECT_EQ(talk->talk.newest->getFile(), "img/game3/game03_obj_01_0.png");

    struct Turn {
        int stepAfter;
        const char* voice;
        bool boyTalks;
    };
    // The first tap takes the step from 1 to 3, the second to 4. The last column tells whose line
    // it is: for the man's line the boy must stay on "breath".
    for (const Turn& turn : {Turn{3, "snd/game_3/game3_talk_boy_2_0.mp3", true},
                             Turn{4, "snd/game_3/game3_talk_man_2_0.mp3", false}}) {
        // Without this pause the label "touch" could be left over from the boy's previous line,
        // and the check after the tap would prove nothing.
        wait(1.6);  // the boy back to breathing
        ASSERT_EQ(talk->boy->lwfNode->getInstance("game03_boy_talk").label, "breath");
        clearTrace();
        tap(W / 2, H / 2);
        frames(1);
        EXPECT_EQ(talk->talk.step, turn.stepAfter);
        EXPECT_TRUE(hasEvent("sfx-stop-all"));
        EXPECT_EQ(sfxCount(turn.voice), 1);
        EXPECT_EQ(talk->boy->lwfNode->getInstance("game03_boy_talk").label, turn.boyTalks ? "touch" : "breath");
    }
    wait(0.5);
    clearTrace();
    tap(W / 2, H / 2);
    frames(1);
    EXPECT_EQ(talk->talk.step, SpeechDialogue::kDone);
    wait(2.5);
    EXPECT_TRUE(hasEvent("exit game_3_talk"));
    wait(1.1);
    EXPECT_NE(shownLayer<game_3_dooropen>(), nullptr);
}

TEST_F(StoryTest, DialoguesKeyKeepsTheNightMusicItsBackStopsItAndNeitherOpensTheDoorLater) {
    for (bool backButton : {false, true}) {
        game_3_talk* talk = openScene<game_3_talk>();
        ASSERT_NE(talk, nullptr);
        // The night music is normally started by the intro, which this test skips. It is started
        // by hand so that there is a track for the key to keep and the back button to stop.
        engine::Audio::get().playBackgroundMusic("snd/bgm/night.mp3", true);
        atSecond(2.5);
        for (int i = 0; i < 3; ++i) {
            tap(W / 2, H / 2);
            wait(0.5);
        }
        ASSERT_EQ(talk->talk.step, SpeechDialogue::kDone);
        clearTrace();
        if (backButton)
            tap(60, H - 60);  // while the iris closes
        else
            key(6);
        // Longer than the 2.5 s and 1.1 s that the way to the front door takes when nobody leaves,
        // so a door scene still pending would have been entered by now.
        wait(4.0);
        EXPECT_EQ(hasEvent("bgm-stop"), backButton);
        EXPECT_NE(f1_main::sharedf1_main(), nullptr);
        EXPECT_FALSE(hasEvent("enter game_3_dooropen"));
    }
}

// --- the ending ---------------------------------------------------------------------------

class EndingTest : public Mission3Fixture {
protected:
    // Setup comes before the scene because the ending raises mission_7 as it is built. The trace
    // is cleared last, so the store and music events found afterwards are the ending's own and not
    // those of the setup.
    game_3_ending* openEnding(int mission7) {
        launch();
        engine::Settings::get().setInt("mission_7", mission7);
        engine::Audio::get().playBackgroundMusic("snd/bgm/night.mp3", true);
        clearTrace();
        return openScene<game_3_ending>();
    }
};

TEST_F(EndingTest, RaisesOnlyTheAllMissionsCounterWithTheCheerAtOnceUnlessItReachesFifteen) {
    // Only arriving at 15 counts. 0 becomes 1 and cheers at once; 14 becomes 15, holds the cheer
    // back and opens the award at 2 s; 15 becomes 16 and cheers again with no award.
    struct Case {
        int mission7;
        bool cheerAtOnce;
        int popups;
    } cases[] = {{0, true, 0}, {14, false, 1}, {15, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission_7 " + std::to_string(c.mission7));
        ASSERT_NE(openEnding(c.mission7), nullptr);
        EXPECT_EQ(eventsStartingWith({"store"}),
                  (std::vector<std::string>{"store mission_7 " + std::to_string(c.mission7 + 1), "store-flush"}));
        EXPECT_EQ(sfxCount("snd/sfx/children.mp3"), c.cheerAtOnce ? 1 : 0);
        atSecond(1.9);
        EXPECT_EQ(countEvent("enter popup_archive"), 0);
        atSecond(2.0);
        EXPECT_EQ(countEvent("enter popup_archive"), c.popups);
        endGame();
    }
}

TEST_F(EndingTest, HubMusicTheFiremanAndTheChildrenTheBoysLineAndFireworks) {
    game_3_ending* ending = openEnding(0);
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(eventsStartingWith({"bgm"}), (std::vector<std::string>{"bgm snd/bgm/bgm_1.mp3 loop", "bgm-volume 0.3"}));
    ASSERT_TRUE(ending->manMovie && ending->kidsMovie);
    EXPECT_EQ(ending->manMovie->getPosition(), engine::Vec2(W / 2 - 375, 376));
    EXPECT_EQ(ending->manMovie->getLocalZOrder(), 6);
    EXPECT_EQ(ending->kidsMovie->getPosition(), engine::Vec2(W / 2 - 250, 600));
    EXPECT_EQ(ending->kidsMovie->getLocalZOrder(), 4);
    EXPECT_EQ(ending->frontPicture->getLocalZOrder(), 5) << "between the children and the fireman";
    EXPECT_EQ(ending->kidsMovie->getInstance("game03_kids_end").label, "breath");

    // The children breathe again only on their own event's name.
    clearTrace();
    // This name is one letter short of the children's own, "breaths_done", and comes from the same
    // movie path. The children must not restart on it, so the full event name has to be compared.
    session->raiseMovieEvent("fire_g3_ending/", "breath_done");
    frames(1);
    EXPECT_FALSE(hasEvent("lwf lwf/fire_g3_ending/fire_g3_ending.lwf game03_kids_end breath"));
    session->raiseMovieEvent("fire_g3_ending/", "breaths_done");
    frames(1);
    EXPECT_TRUE(hasEvent("lwf lwf/fire_g3_ending/fire_g3_ending.lwf game03_kids_end breath"));

    atSecond(1.5);
    // Either firework sound may be the one played, so the two counts are added and exactly one is
    // expected by 1.5 s.
    EXPECT_EQ(sfxCount("snd/sfx/fire_1.mp3") + sfxCount("snd/sfx/fire_2.mp3"), 1);
    atSecond(2.0);
    EXPECT_EQ(sfxFrame("snd/game_3/game3_end_boy_0.mp3"), builtAt + 120);
}

TEST_F(EndingTest, KeysDoNothingATapKeepsTheHubMusicTheBackButtonStopsIt) {
    for (bool backButton : {false, true}) {
        ASSERT_NE(openEnding(0), nullptr);
        clearTrace();
        // Both keys are given a full 1.5 s to show an effect before the trace is cleared. The
        // scene change that follows can then come only from the tap.
        key(6);
        key(66);
        wait(1.5);
        EXPECT_FALSE(hasEvent("enter LoadingScene")) << "no key listener";
        clearTrace();
        if (backButton)
            tap(60, H - 60);
        else
            tap(W / 2, H / 2);
        wait(1.2);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        EXPECT_EQ(hasEvent("bgm-stop"), backButton);
        EXPECT_NE(f1_main::sharedf1_main(), nullptr);
        endGame();
    }
}

}  // namespace
