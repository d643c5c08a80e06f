// Mission 1's intro: its timeline, the tap gate that only the running
// fireman's arrival opens, and the burning window a held finger puts out.
#include "mission_fixture.h"

#include "engine/movie/movie.h"
#include "mission1/game_1_intro.h"
#include "mission1/game_1_talk.h"
#include "mission1/game_1_window.h"

namespace {

// Only names the suite. The tests drive the real intro by frames and seconds counted from the
// moment it was built.
class MissionOneIntroTest : public MissionFixture {};

TEST_F(MissionOneIntroTest, BuildsTheBurningHouseAndPlaysItsTimeline) {
    options.lang = "ko";
    launch();
    // Drops what the launch itself traced, so the events checked next come from opening the intro.
    clearTrace();
    game_1_intro* intro = openScene<game_1_intro>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(hasEvent("host trackEvent (I)V 1"));
    EXPECT_TRUE(hasEvent("bgm snd/bgm/snake_bgm.mp3 loop"));
    EXPECT_TRUE(hasEvent("bgm-volume 0.3"));
    EXPECT_TRUE(hasEvent("lwf lwf/fire_g1_boy/fire_g1_boy.lwf game1_boy here"));

    // Seven windows; only the first burns, from the first frame.
    for (int i = 0; i < 7; ++i) {
        auto* window = static_cast<game_1_window*>(find("game_1_window", i));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getState(), i == 0 ? game_1_window::Burning : game_1_window::Waiting) << "window " << i + 1;
    }
    // An eighth window would have index 7, so a null here makes the count exactly seven.
    EXPECT_EQ(find("game_1_window", 7), nullptr);
    EXPECT_TRUE(movieIn(find("game_1_window", 0), "fire_g1_fire")->isVisible());

    clearTrace();
    atSecond(1.5);
    EXPECT_EQ(sfxFrame("snd/game_1/game1_intro_1.mp3"), frame());
    atSecond(3.0);
    // The sound must fall on this very frame, the one on which the car arrives and the fireman is
    // added.
    EXPECT_EQ(sfxFrame("snd/sfx/car_stop.wav"), frame());
    EXPECT_TRUE(hasEvent("lwf lwf/fire_g1_arive/fire_g1_arive.lwf car_arive arive"));
    EXPECT_TRUE(hasEvent("lwf lwf/fire_g1_hose_run/fire_g1_hose_run.lwf hose_run run"));
    engine::Node* man = find("game_1_man");
    ASSERT_NE(man, nullptr);
    // He starts beyond the left edge, out of sight.
    EXPECT_EQ(man->getPosition(), engine::Vec2(-200, 170));
    EXPECT_EQ(man->getLocalZOrder(), 8);
    // He was added at 3.0 s and waits 2 s, so at 5.0 s he is still at -200. He then covers the 700
    // to x 500 in the 2 s up to 7.0.
    atSecond(5.0);
    EXPECT_EQ(man->getPositionX(), -200) << "he waits 2 s before he runs";
    atSecond(6.5);
    EXPECT_EQ(sfxFrame("snd/game_1/game1_boy_intro_2_1.mp3"), frame());
    atSecond(7.0);
    EXPECT_EQ(man->getPosition(), engine::Vec2(500, 170));
}

TEST_F(MissionOneIntroTest, OnlyTheFirstRunToEndAtX430OrMoreOpensTheGateAndTheTapGoesOnOnce) {
    game_1_intro* intro = openScene<game_1_intro>();
    ASSERT_NE(intro, nullptr);
    engine::Node* man = nullptr;
    // Taps all along the way do nothing until his run ends far enough.
    long long opened = -1;
    // At most 600 frames, or 10 s, so a gate that stays shut fails the test instead of hanging it.
    for (int i = 0; i < 600 && opened < 0; ++i) {
        // A tap every tenth frame falls all along the run, so one that got through early would
        // leave a pop in the trace.
        if (i % 10 == 0) tap(512, 600);
        frames(1);
        if (!man) man = find("game_1_man");
        if (intro->getGate() == TapGate::Open) opened = frame();
    }
    ASSERT_GE(opened, 0) << "the gate never opened";
    ASSERT_NE(man, nullptr);
    EXPECT_GE(man->getPositionX(), 430);
    // At 700 in 2 s he runs 350 a second. The 630 from -200 to 430 take 1.8 s, so from 5.0 s he
    // cannot be far enough before 6.8.
    EXPECT_GT(sinceBuilt(opened), 6.8);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0) << "a tap on a shut gate is silent";
    const long long runEnd = lastFrameOf("lwf-event lwf/fire_g1_hose_run/fire_g1_hose_run.lwf run_done");
    // The gate must open on the frame of a run_done event, not when he merely crosses x 430 in
    // mid-run.
    EXPECT_EQ(runEnd, opened);
    EXPECT_TRUE(hasEvent("lwf lwf/fire_g1_hose_run/fire_g1_hose_run.lwf hose_run 0"));

    // A tap on the fireman himself counts like any other; a second finger
    // and a later tap do not change the scene again.
    clearTrace();
    intro->retain();  // to read its gate once the loader has replaced it
    // Read now, since he may have moved on from where the gate opened.
    const engine::Vec2 onHim = centreOf(man);
    down(onHim.x, onHim.y, 0);
    down(900, 100, 1);
    frames(1);
    up(onHim.x, onHim.y, 0);
    up(900, 100, 1);
    tap(300, 300);
    frames(1);
    EXPECT_EQ(intro->getGate(), TapGate::Used);
    intro->release();
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_EQ(countEvent("enter LoadingScene"), 1);
    EXPECT_FALSE(hasEvent("bgm-stop")) << "the music plays on into the dialogue";
    wait(1.2);
    EXPECT_NE(shownLayer<game_1_talk>(), nullptr);
}

TEST_F(MissionOneIntroTest, ARunEndingAgainLeavesAUsedGateUsed) {
    game_1_intro* intro = openScene<game_1_intro>();
    ASSERT_NE(intro, nullptr);
    // Past his arrival and the end of that run, so the gate has opened.
    atSecond(7.2);
    ASSERT_EQ(intro->getGate(), TapGate::Open);
    intro->retain();  // the loader replaces it at the end of the tap's frame
    down(512, 600);
    frames(1);
    EXPECT_EQ(intro->getGate(), TapGate::Used);
    // Called directly, so the test need not wait for another run to end in a scene that is being
    // replaced.
    intro->openGate();  // what his next run_done asks
    EXPECT_EQ(intro->getGate(), TapGate::Used);
    intro->release();
}

TEST_F(MissionOneIntroTest, AHeldFingerPutsTheBurningWindowOutWithoutAScoreAndTheGateIsUnaffected) {
    game_1_intro* intro = openScene<game_1_intro>();
    ASSERT_NE(intro, nullptr);
    auto* window = static_cast<game_1_window*>(find("game_1_window", 0));
    clearTrace();
    const engine::Vec2 at = centreOf(window);
    down(at.x, at.y);
    // The window needs 100 frames under the finger: after 99 it still burns, and the next one puts
    // it out.
    frames(99);
    EXPECT_EQ(window->getState(), game_1_window::Burning);
    frames(1);
    EXPECT_EQ(window->getState(), game_1_window::Out);
    EXPECT_EQ(sfxCount("snd/sfx/airblast.mp3"), 1);
    EXPECT_FALSE(movieIn(window, "fire_g1_fire")->isVisible());
    up(at.x, at.y);
    // Putting the window out must not open the gate; at 7.2 s the fireman's run still does so as
    // usual.
    EXPECT_EQ(intro->getGate(), TapGate::Shut);
    atSecond(7.2);
    EXPECT_EQ(intro->getGate(), TapGate::Open);
}

TEST_F(MissionOneIntroTest, BackAndKeyLeaveWithTheMusicStoppedInEveryGateState) {
    // At 1.0 s the gate is shut and at 7.5 s it is open, so both ways out are tried in both
    // states.
    for (double when : {1.0, 7.5}) {
        for (bool useKey : {false, true}) {
            SCOPED_TRACE(testing::Message() << (useKey ? "key" : "back") << " at " << when);
            launch();
            ASSERT_NE(openScene<game_1_intro>(), nullptr);
            atSecond(when);
            clearTrace();
            if (useKey)
                key(31);
            else
                tap(60, 768 - 60);
            wait(1.5);
            EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
            EXPECT_TRUE(hasEvent("bgm-stop"));
            EXPECT_TRUE(hasEvent("enter f1_main"));
            EXPECT_TRUE(hasEvent("log game_1_intro::~game_1_intro()"));
            // The shared pointer must be cleared along with the scene, or it would point at freed
            // memory.
            EXPECT_EQ(game_1_intro::sharedgame_1_intro(), nullptr);
        }
    }
}

}  // namespace
