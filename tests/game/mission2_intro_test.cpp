// Mission 2's intro on the real game: its event and music, the girl's
// call, the arriving engine whose end opens the tap gate, and the ways out.
#include "mission2_fixture.h"

#include "engine/input/touch.h"
#include "mission2/game_2_intro.h"

namespace {

// These paths serve twice: movieIn finds the running movie by them, and the same text appears in
// the traced lwf and lwf-event lines.
const char* const kGirl = "lwf/fire_g2_girl/fire_g2_girl.lwf";
const char* const kEngine = "lwf/fire_g2_arive/fire_g2_arive.lwf";

// Every test starts with the intro already open, because SetUp launches the game and enters the
// scene. A fatal assertion in SetUp keeps the test body from running, so the bodies use intro
// without checking it first.
class Mission2IntroTest : public Mission2Fixture {
protected:
    game_2_intro* intro = nullptr;
    float W = 0, H = 0;
    void SetUp() override {
        Mission2Fixture::SetUp();
        launch();
        // Drops what the launch itself traced, so the music and events found later were traced
        // from the scene's opening on.
        clearTrace();
        intro = openScene<game_2_intro>();
        ASSERT_NE(intro, nullptr);
        W = engine::Director::getInstance()->getVisibleSize().width;
        H = engine::Director::getInstance()->getVisibleSize().height;
    }
};

TEST_F(Mission2IntroTest, SendsItsEventStartsTheHubMusicAndTheGirlCallsInALoop) {
    EXPECT_TRUE(hasEvent("host trackEvent (I)V 2"));
    EXPECT_TRUE(hasEvent("bgm snd/bgm/bgm_1.mp3 loop"));
    EXPECT_TRUE(hasEvent("bgm-volume 0.3"));
    engine::Movie* girl = movieIn(intro, kGirl);
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->getPosition(), engine::Vec2(W / 2 - 280, 320));
    EXPECT_FLOAT_EQ(girl->getScale(), 0.8f);
    EXPECT_EQ(girl->getLocalZOrder(), 4);
    EXPECT_EQ(girl->getInstance("game2_girl").label, "here");
    // The count is taken first and only has to grow. A call of 2 s must start again within the 3 s
    // wait, however many were traced before.
    const int calls = countEvent(std::string("lwf ") + kGirl + " game2_girl here");
    wait(3.0);  // her call is 2 s long
    EXPECT_GT(countEvent(std::string("lwf ") + kGirl + " game2_girl here"), calls);
}

TEST_F(Mission2IntroTest, TheEngineArrivesAtThreeSecondsTheGirlSpeaksAndTheArrivalsEndOpensTheGate) {
    atSecond(2.9);
    EXPECT_EQ(movieIn(intro, kEngine), nullptr);
    tap(W / 2, H / 2);  // before the gate opens: nothing, and not remembered
    atSecond(3.0);
    EXPECT_NEAR(secondsOf("sfx snd/sfx/car_stop.wav"), 3.0, 1e-9);
    engine::Movie* car = movieIn(intro, kEngine);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getPosition(), engine::Vec2(W - 880, 500));
    EXPECT_EQ(car->getLocalZOrder(), 9);
    EXPECT_EQ(car->getInstance("game2_arive").label, "arive");
    atSecond(3.5);
    EXPECT_NEAR(secondsOf("sfx snd/game_2/game2_girl_intro_0.mp3"), 3.5, 1e-9);
    tap(W / 2, H / 2);
    // Steps one frame at a time so the checks run right after the arrival ends. The cap of 300
    // frames stops a movie that never reports its end from hanging the test, and the assertion
    // below tells the two outcomes apart.
    for (int i = 0; i < 300 && frameWith(std::string("lwf-event ") + kEngine + " arive_done") < 0; ++i) frames(1);
    ASSERT_NE(frameWith(std::string("lwf-event ") + kEngine + " arive_done"), -1);
    EXPECT_EQ(intro->gate.state, TapGate::Open);
    // The trace has not been cleared since the scene opened, so this zero covers both taps, the
    // one at 2.9 s and the one at 3.5 s.
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0) << "the early taps did nothing";
    wait(1.0);
    EXPECT_EQ(car->getInstance("game2_arive").label, "arive") << "the arrival is not replayed";
    EXPECT_FALSE(car->getInstance("game2_arive").playing);

    // Two fingers in one event move on once.
    down(100, 100, 0);
    // Both fingers go down before a frame runs, so the scene gets them together. One pop and one
    // entry into the dialogue show that the second finger starts nothing more.
    down(900, 600, 1);
    frames(1);
    up(100, 100, 0);
    up(900, 600, 1);
    wait(1.5);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    EXPECT_EQ(countEvent("enter game_2_talk"), 1);
    EXPECT_FALSE(hasEvent("bgm-stop")) << "the music plays on into the dialogue";
}

TEST_F(Mission2IntroTest, BackAndKeysLeaveForTheGroundFloorWithTheMusicStoppedBeforeTheGateOpens) {
    for (bool useKey : {true, false}) {
        // The first pass uses the scene SetUp opened. The second opens a new one, since leaving
        // destroyed the first.
        if (!intro) intro = openScene<game_2_intro>();
        ASSERT_NE(intro, nullptr);
        clearTrace();
        if (useKey)
            key(engine::kKeyBack);
        else
            tap(60, H - 60);
        wait(1.5);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1) << (useKey ? "key" : "back");
        EXPECT_TRUE(hasEvent("bgm-stop"));
        EXPECT_TRUE(hasEvent("enter f1_main"));
        EXPECT_TRUE(hasEvent("log game_2_intro::~game_2_intro()"));
        // The destructor has just been logged, so the pointer is dead; null makes the next pass
        // open a new scene.
        intro = nullptr;
    }
}

TEST_F(Mission2IntroTest, AnArrivalMovieThatCannotBeReadLetsTheChildGoOnOnceTheEngineIsDue) {
    // SetUp has already launched a game with its assets, so that game must end before one without
    // them can start.
    endGame();
    withoutAssets();  // no pictures, movies or sounds at all
    launch();
    intro = openScene<game_2_intro>();
    ASSERT_NE(intro, nullptr);
    atSecond(2.9);
    EXPECT_EQ(intro->gate.state, TapGate::Shut);
    atSecond(3.0);
    // With no movie there is no arive_done to wait for, so the gate opens at 3.0 s, when the
    // engine would have appeared.
    EXPECT_EQ(intro->gate.state, TapGate::Open);
    tap(512, 384);
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter game_2_talk"));
}

}  // namespace
