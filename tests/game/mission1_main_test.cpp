// Mission 1's hose game: the seven windows (where they are, when they catch
// fire, how long a finger must rest on them), the nozzle under the finger,
// the narrator lines, the seventh point, the give-up question and the ad.
#include "mission_fixture.h"

#include <set>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "mission1/game_1_ending.h"
#include "mission1/game_1_hand.h"
#include "mission1/game_1_main.h"
#include "mission1/game_1_window.h"

namespace {

// Drives the hose game frame by frame and judges it by the state of its nodes and by the trace of
// sounds, scene changes and host calls it leaves. A test opens the scene, moves to a moment with
// frames, wait or atSecond, sends fingers or keys, then reads counts, pictures and events. Times
// are measured from builtAt, at 60 frames a second. Clearing the trace before an action makes the
// later counts cover that action alone. Node pointers belong to the open scene, so they are
// fetched again after a launch and not used once the scene has been left.
class MissionOneMainTest : public MissionFixture {
protected:
    // Adding this to a game time gives a time after the build: ten seconds into the game is
    // atSecond(kStart + 10), frame 720 after builtAt.
    static constexpr double kStart = 2.0;  // the game starts 2 s after the build

    // Tests number the windows from 1 while find counts from 0, so window(7) looks up index 6. The
    // cast is unchecked: the name passed to find must match the type.
    static game_1_window* window(int number) { return static_cast<game_1_window*>(find("game_1_window", number - 1)); }
    static game_1_hand* nozzle() { return static_cast<game_1_hand*>(find("game_1_hand")); }
    // The nozzle's children include the jet's movie as well as this picture, so both the type and
    // z order 1 are tested. Returns null when no child fits.
    static engine::Sprite* secondPicture(const game_1_hand* hand) {
        for (engine::Node* child : hand->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->getLocalZOrder() == 1) return s;
        return nullptr;
    }
    // A finger held on a window for `n` frames, then lifted.
    void hold(game_1_window* w, int n) {
        const engine::Vec2 at = centreOf(w);
        down(at.x, at.y);
        frames(n);
        up(at.x, at.y);
        // The lift takes effect in this frame and adds nothing to the window's count: hold(w, 99)
        // leaves a fresh burning window at 99, not 100.
        frames(1);
    }
    // The frame each window caught fire, watching until `seconds` after the build.
    std::vector<long long> fireFrames(double seconds) {
        // -1 stands for a window not yet seen burning; callers must check for it before doing
        // arithmetic with the frame.
        std::vector<long long> at(7, -1);
        while (frame() < builtAt + std::llround(seconds * 60)) {
            frames(1);
            // A window's frame is written once, on the first step that finds it burning. One that
            // already burned before the call gets the first frame stepped here, not its true
            // start, which is why window 1 is left out of the timing checks below.
            for (int i = 0; i < 7; ++i)
                if (at[i] < 0 && window(i + 1)->getState() == game_1_window::Burning) at[i] = frame();
        }
        return at;
    }
};

// Each clock time gets a fresh launch, since the times at which the windows catch fire are drawn
// anew from the clock. The draws are random to the test, so it checks ranges and whole seconds
// instead of exact values.
TEST_F(MissionOneMainTest, SevenWindowsStandInTheirPlacesAndCatchFireAtWholeSecondsOfTheirRanges) {
    const struct {
        engine::Vec2 offset;
        int kind;
        int least, most;  // seconds after the game starts
    } table[] = {
        {{-370, -80}, 1, 0, 0},  {{-370, 230}, 2, 5, 9},  {{-115, 230}, 2, 10, 19}, {{120, 230}, 2, 17, 33},
        {{370, 230}, 2, 15, 29}, {{-115, -80}, 1, 5, 9}, {{120, -80}, 1, 14, 27},
    };
    // Equal draws collapse into one entry, so a size above 1 at the end proves that at least two
    // of the three clock times gave different fires.
    std::set<std::vector<long long>> draws;
    for (const char* time : {"2016-06-01 10:00:00", "2016-06-01 10:00:01", "2017-03-05 08:30:07"}) {
        SCOPED_TRACE(time);
        options.time = time;
        launch();
        ASSERT_NE(openScene<game_1_main>(), nullptr);
        for (int i = 0; i < 7; ++i) {
            game_1_window* w = window(i + 1);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->getPosition(), engine::Vec2(512, 384) + table[i].offset) << "window " << i + 1;
            EXPECT_EQ(w->kind, table[i].kind);
            EXPECT_EQ(w->getLocalZOrder(), 5);
            EXPECT_EQ(w->getState(), i == 0 ? game_1_window::Burning : game_1_window::Waiting);
        }
        // The latest fire allowed is 33 s into the game; watching for 34 s leaves a second in
        // which a late one would still be recorded and then fail its range.
        const std::vector<long long> at = fireFrames(kStart + 34);
        const long long start = builtAt + std::llround(kStart * 60);
        std::vector<long long> seconds;
        for (int i = 1; i < 7; ++i) {
            ASSERT_GE(at[i], 0) << "window " << i + 1 << " never caught fire";
            // Frames since the game began. A window lit 7 s in gives 420: 420 % 60 is 0, and 420 /
            // 60 = 7 is then held against its range.
            const long long after = at[i] - start;
            EXPECT_EQ(after % 60, 0) << "window " << i + 1 << " after " << after << " frames";
            EXPECT_GE(after / 60, table[i].least) << "window " << i + 1;
            EXPECT_LE(after / 60, table[i].most) << "window " << i + 1;
            // Window 1 is not part of this list, as it burns from the build on and would be the
            // same in every draw.
            seconds.push_back(after / 60);
        }
        draws.insert(seconds);
        EXPECT_TRUE(movieIn(window(2), "fire_g1_smoke")->isVisible()) << "the upper row smokes";
        EXPECT_FALSE(movieIn(window(6), "fire_g1_smoke")->isVisible()) << "the lower row does not";
    }
    EXPECT_GT(draws.size(), 1u) << "the draws follow the clock the game is reseeded from";
}

// The touching is split into two holds with a pause between them, which shows that the frames add
// up instead of having to come in one go.
TEST_F(MissionOneMainTest, AWindowGoesOutAfterItsKindsFramesOfTouchingAddedUpAndScoresOnce) {
    const struct {
        int number, frames;
    } cases[] = {{1, 100}, {2, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.number);
        launch();
        game_1_main* game = openScene<game_1_main>();
        ASSERT_NE(game, nullptr);
        // Window 2 catches fire 9 s into the game at the latest, so both windows tested here are
        // burning by now.
        atSecond(kStart + 10);
        game_1_window* w = window(c.number);
        ASSERT_EQ(w->getState(), game_1_window::Burning);
        clearTrace();
        hold(w, c.frames - 1);
        EXPECT_EQ(w->getState(), game_1_window::Burning) << "a frame short";
        wait(1);
        EXPECT_EQ(w->getCount(), c.frames - 1) << "lifting keeps the count";
        // For window 1 this is 99 + 1 = 100 frames, for window 2 it is 149 + 1 = 150. That single
        // frame is what puts the fire out.
        hold(w, 1);
        EXPECT_EQ(w->getState(), game_1_window::Out);
        EXPECT_EQ(game->getPoints(), 1);
        EXPECT_EQ(sfxCount("snd/sfx/airblast.mp3"), 1);
        EXPECT_FALSE(movieIn(w, "fire_g1_fire")->isVisible());
        EXPECT_FALSE(movieIn(w, "fire_g1_smoke")->isVisible());
        // The cheer is drawn from two families of sounds, so both prefixes are gathered and their
        // total must be one.
        EXPECT_EQ(eventsStartingWith({"sfx snd/voice/good_", "sfx snd/game_1/game1_cheer_"}).size(), 1u);
        // 200 frames is more than either kind needs, so a window that began counting afresh after
        // going out would score a second point here.
        hold(w, 200);
        EXPECT_EQ(game->getPoints(), 1) << "a window that is out does nothing";
    }
}

// The finger goes down before the fire and sends no further event, so the window has to remember
// the touch while it waits.
TEST_F(MissionOneMainTest, AFingerRestingOnAWaitingWindowCountsFromTheFrameAfterItsFire) {
    ASSERT_NE(openScene<game_1_main>(), nullptr);
    game_1_window* w = window(4);  // never before 17 s into the game
    atSecond(kStart + 1);
    const engine::Vec2 at = centreOf(w);
    down(at.x, at.y);
    while (w->getState() == game_1_window::Waiting && frame() < builtAt + 40 * 60) frames(1);
    // The loop also ends 40 s after the build so that a window that never burns cannot hang the
    // test. This check tells the two exits apart; the latest regular fire comes at 2 + 33 = 35 s.
    ASSERT_EQ(w->getState(), game_1_window::Burning);
    EXPECT_EQ(w->getCount(), 0);
    frames(1);
    EXPECT_EQ(w->getCount(), 1);
    // With the frame already counted this makes 149, one short of the 150 an upper window takes;
    // the next frame completes it.
    frames(148);
    EXPECT_EQ(w->getState(), game_1_window::Burning);
    frames(1);
    EXPECT_EQ(w->getState(), game_1_window::Out);
    up(at.x, at.y);
}

// Each event replaces what the one before it said about the touch, whichever finger sent it.
// Window 1 therefore counts 10, stands still, reaches 20, stands still again and ends at 25.
TEST_F(MissionOneMainTest, TheTouchFollowsTheLatestEventOfAnyFingerAndSlidesFromWindowToWindow) {
    ASSERT_NE(openScene<game_1_main>(), nullptr);
    atSecond(kStart + 10);
    game_1_window* one = window(1);
    game_1_window* six = window(6);
    ASSERT_EQ(six->getState(), game_1_window::Burning);
    const engine::Vec2 a = centreOf(one), b = centreOf(six);

    down(a.x, a.y, 0);
    frames(10);
    EXPECT_EQ(one->getCount(), 10);
    down(512, 100, 1);  // a second finger beside every window
    frames(10);
    EXPECT_EQ(one->getCount(), 10) << "the second finger cleared the flag";
    // The shift of 2 keeps the finger on window 1. An event is needed here, because the first
    // finger merely resting there no longer counts once the second has spoken.
    move(a.x + 2, a.y, 0);
    frames(10);
    EXPECT_EQ(one->getCount(), 20) << "the first finger moving sets it again";
    up(512, 100, 1);
    frames(10);
    EXPECT_EQ(one->getCount(), 20) << "lifting any finger clears it";

    move(a.x, a.y, 0);
    frames(5);
    move(b.x, b.y, 0);  // slide to window 6
    frames(10);
    // 20 + 5 frames before the slide. The ten frames after it go to window 6, and window 1 keeps
    // what it had.
    EXPECT_EQ(one->getCount(), 25);
    EXPECT_EQ(six->getCount(), 10);
    up(b.x, b.y, 0);
}

TEST_F(MissionOneMainTest, TheNozzleFollowsTheFingerAndSwapsItsPicturesOnlyOnMovesAcrossTheMiddle) {
    ASSERT_NE(openScene<game_1_main>(), nullptr);
    // Half a second into the game the 0.3 s rise is over, so the position read next is the resting
    // one.
    atSecond(kStart + 0.5);
    game_1_hand* hand = nozzle();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->getPosition(), engine::Vec2(512, 20)) << "it rose from -80 in 0.3 s";
    EXPECT_EQ(hand->getLocalZOrder(), 10);
    engine::Movie* jet = movieIn(hand, "fire_g1_water");
    engine::Sprite* second = secondPicture(hand);
    ASSERT_NE(jet, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(jet->getLocalZOrder(), -1);

    enum Step { Down, Move, Up };
    // The rows are one continuous story and their order matters, because pictures and height carry
    // over. The swap made by the move to y 500 lasts through both lifts and both presses after it,
    // until the move from 600 down to 300 undoes it. The dividing line is the middle of the
    // window, y 384.
    const struct {
        Step step;
        float x, y;  // the finger
        int mode;
        engine::Vec2 at;  // the nozzle
        bool jetShown, secondShown;
        int opacity;
        const char* label;  // the jet's label asked for, or null for none
        int pops, shots;
    } steps[] = {
        {Down, 300, 600, 1, {300, 100}, true, false, 255, "long", 1, 1},   // up high: long jet, no swap
        {Move, 320, 650, 1, {320, 100}, true, false, 255, nullptr, 0, 0},  // stays above: only x follows
        {Move, 340, 200, 0, {340, 20}, true, false, 255, "short", 0, 1},   // crosses down
        {Move, 360, 384, 0, {360, 20}, true, false, 255, nullptr, 0, 0},   // on the line is no crossing
        {Move, 380, 500, 1, {380, 100}, true, true, 0, "long", 0, 1},      // crosses up: the swap
        {Up, 400, 500, 0, {400, 20}, false, true, 0, nullptr, 0, 0},       // lifted: down again, pictures kept
        {Down, 420, 384, 0, {420, 20}, false, true, 0, nullptr, 1, 1},     // on the line: sounds, no jet
        {Up, 420, 384, 0, {420, 20}, false, true, 0, nullptr, 0, 0},
        {Down, 440, 100, 0, {440, 20}, true, true, 0, "short", 1, 1},      // low: short jet
        {Move, 460, 600, 1, {460, 100}, true, true, 0, "long", 0, 1},
        {Move, 480, 300, 0, {480, 20}, true, false, 255, "short", 0, 1},   // crossing down swaps back
        {Up, 500, 300, 0, {480, 20}, false, false, 255, nullptr, 0, 0},    // a low lift moves nothing
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "step at (" << s.x << ", " << s.y << ")");
        clearTrace();
        if (s.step == Down) down(s.x, s.y);
        if (s.step == Move) move(s.x, s.y);
        if (s.step == Up) up(s.x, s.y);
        frames(1);
        EXPECT_EQ(hand->getMode(), s.mode);
        EXPECT_EQ(hand->getPosition(), s.at);
        EXPECT_EQ(jet->isVisible(), s.jetShown);
        EXPECT_EQ(second->isVisible(), s.secondShown);
        EXPECT_EQ(hand->getOpacity(), s.opacity);
        // The second picture is a child of the nozzle. It has to stay at 255 while the nozzle's
        // own picture is at 0, or the swap would show neither.
        EXPECT_EQ(second->getOpacity(), 255) << "the nozzle's opacity is its own";
        // Compared as a whole list, so a label asked for twice in one step fails just as a missing
        // one does.
        const std::vector<std::string> asked = eventsStartingWith({"lwf lwf/fire_g1_water/"});
        if (s.label)
            EXPECT_EQ(asked, std::vector<std::string>{std::string("lwf lwf/fire_g1_water/fire_g1_water.lwf hose_water ") + s.label});
        else
            EXPECT_TRUE(asked.empty());
        // A pop belongs to a press alone. The shot sounds on a press and again whenever a move
        // crosses the middle.
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), s.pops);
        EXPECT_EQ(sfxCount("snd/sfx/water_shot.mp3"), s.shots);
    }
}

// Here the fingers disagree about high and low, so mode, height and jet can part ways: a low press
// shortens the jet but leaves a raised nozzle at y 100.
TEST_F(MissionOneMainTest, WithTwoFingersTheNozzleFollowsTheLatestEventAndEitherLiftHidesTheJet) {
    ASSERT_NE(openScene<game_1_main>(), nullptr);
    atSecond(kStart + 0.5);
    game_1_hand* hand = nozzle();
    ASSERT_NE(hand, nullptr);
    engine::Movie* jet = movieIn(hand, "fire_g1_water");
    ASSERT_NE(jet, nullptr);

    down(300, 600, 0);
    frames(1);
    EXPECT_EQ(hand->getPosition(), engine::Vec2(300, 100));
    down(700, 200, 1);  // low: the short jet, the nozzle's height kept
    frames(1);
    EXPECT_EQ(hand->getMode(), game_1_hand::Short);
    EXPECT_EQ(hand->getPosition(), engine::Vec2(700, 100));
    move(320, 610, 0);  // the first finger speaks again: up it goes
    frames(1);
    EXPECT_EQ(hand->getMode(), game_1_hand::Long);
    EXPECT_EQ(hand->getPosition(), engine::Vec2(320, 100));
    // The nozzle is up at this point, so the lift brings it down to y 20 at the lifted finger's x,
    // although the first finger still rests at 320.
    up(700, 200, 1);  // the other finger's lift
    frames(1);
    EXPECT_FALSE(jet->isVisible());
    EXPECT_EQ(hand->getPosition(), engine::Vec2(700, 20));
    // x follows again, but the jet stays hidden: y 620 makes the move a high one, yet it takes a
    // press to show the water again.
    move(330, 620, 0);
    frames(1);
    EXPECT_EQ(hand->getPositionX(), 330);
    EXPECT_FALSE(jet->isVisible()) << "a move shows no jet of its own";
    up(330, 620, 0);
}

// Two numberings are at work. Narrator lines have a recording for each of the three languages,
// while the cheers have two, so Chinese uses index 2 for the lines and falls back to 0 for the
// cheers.
TEST_F(MissionOneMainTest, NarratorLinesTakeTheLanguageIndexAndTheCheersTheBit) {
    const struct {
        const char* lang;
        int index, bit;
    } cases[] = {{"en", 0, 0}, {"ko", 1, 1}, {"zh", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        options.lang = c.lang;
        launch();
        ASSERT_NE(openScene<game_1_main>(), nullptr);
        clearTrace();
        atSecond(1.5);
        // Equality with the current frame pins the line to exactly 1.5 s, half a second before the
        // game starts.
        EXPECT_EQ(sfxFrame(engine::format("snd/game_1/game1_start_%d.mp3", c.index)), frame());
        // This hold begins before kStart. Window 1 burns from the build on, so its 100 frames must
        // count already for the cheer below to be heard.
        hold(window(1), 100);
        const std::vector<std::string> cheer = eventsStartingWith({"sfx snd/voice/good_", "sfx snd/game_1/game1_cheer_"});
        ASSERT_EQ(cheer.size(), 1u);
        EXPECT_NE(cheer.front().find(engine::format("_%d.mp3", c.bit)), std::string::npos) << cheer.front();
        atSecond(15);
        EXPECT_EQ(sfxFrame(engine::format("snd/game_1/game1_2floor_%d.mp3", c.index)), frame());
    }
}

// The windows are put out one after another, so the seventh point falls on a known window and its
// frame can be read from the trace.
TEST_F(MissionOneMainTest, TheSeventhPointChangesTheMusicAndOpensTheEndingOnceThreeSecondsLater) {
    launch();
    engine::Audio::get().playBackgroundMusic("snd/bgm/snake_bgm.mp3", true);
    game_1_main* game = openScene<game_1_main>();
    ASSERT_NE(game, nullptr);
    // By now each window has caught fire, as the last may do so 33 s into the game. An earlier
    // hold could rest on a waiting window and count too little.
    atSecond(kStart + 34);
    // 150 frames suit both kinds. A lower window goes out after 100 and ignores the other 50.
    for (int n = 1; n <= 6; ++n) hold(window(n), 150);
    EXPECT_EQ(game->getPoints(), 6);
    EXPECT_FALSE(hasEvent("bgm snd/bgm/bgm_1.mp3 loop"));
    clearTrace();
    hold(window(7), 100);
    EXPECT_EQ(game->getPoints(), 7);
    // The trace was cleared after the sixth point, so this sound marks the frame of the seventh,
    // and the music change must share it.
    const long long seventh = sfxFrame("snd/sfx/airblast.mp3");
    EXPECT_EQ(frameOf("bgm snd/bgm/bgm_1.mp3 loop"), seventh);
    EXPECT_EQ(frameOf("bgm-volume 0.3"), seventh);
    EXPECT_EQ(eventsStartingWith({"sfx snd/voice/good_", "sfx snd/game_1/game1_cheer_"}).size(), 1u)
        << "the last point is cheered too";
    // The hold ran on past the point, so the remainder is worked out: one frame past it, this
    // steps 179 to land on the 180th, 3 s after.
    frames(static_cast<int>(seventh + 180 - frame()));
    EXPECT_EQ(countEvent("enter LoadingScene"), 1) << "3 s after the seventh point";
    wait(1.5);
    EXPECT_NE(shownLayer<game_1_ending>(), nullptr);
    EXPECT_EQ(countEvent("enter game_1_ending"), 1);
    EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
}

// The question takes the touches but does not pause the clock, so both answers are tried after
// fires have broken out beneath it.
TEST_F(MissionOneMainTest, TheGiveUpQuestionHoldsTouchesWhileTheGameGoesOnAndItsAnswersDoWhatTheySay) {
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        launch();
        game_1_main* game = openScene<game_1_main>();
        ASSERT_NE(game, nullptr);
        atSecond(kStart);
        clearTrace();
        tap(60, 768 - 60);
        frames(1);
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        EXPECT_TRUE(hasEvent("enter popup_giveup"));
        atSecond(kStart + 10);
        EXPECT_EQ(window(2)->getState(), game_1_window::Burning) << "fires break out under the question";
        // 120 frames would put window 1 out if a touch came through, since it needs 100.
        hold(window(1), 120);
        EXPECT_EQ(window(1)->getState(), game_1_window::Burning) << "the question holds every touch";

        clearTrace();
        // The answers lie 190 to either side of the centre: yes at (322, 414), no at (702, 414).
        tap(512 + (yes ? -190 : 190), 384 + 30);
        wait(1.5);
        EXPECT_TRUE(hasEvent("log popup_giveup::~popup_giveup()"));
        EXPECT_EQ(hasEvent("bgm-stop"), yes);
        EXPECT_EQ(hasEvent("enter f1_main"), yes);
        EXPECT_TRUE(eventsStartingWith({"store"}).empty()) << "nothing of the game is kept";
        // After a yes the game has been left for the ground floor, so its windows and the game
        // pointer must not be touched.
        if (yes) continue;
        hold(window(1), 100);
        EXPECT_EQ(game->getPoints(), 1) << "the game goes on";
    }
}

TEST_F(MissionOneMainTest, AsksForThePanelOutsideTheAdFreeWindowAndHidesItOnLeavingEitherWay) {
    // Two neighbouring days pin the edge of the window: 21 December still shows no panel, 22
    // December asks for it.
    const struct {
        const char* time;
        const char* dateLine;
        bool panel;
    } cases[] = {
        {"2016-12-21 10:00:00", "log ------------- 2016 12 21", false},
        {"2016-12-22 10:00:00", "log ------------- 2016 12 22", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        options.time = c.time;
        launch();
        clearTrace();
        ASSERT_NE(openScene<game_1_main>(), nullptr);
        EXPECT_TRUE(hasEvent(c.dateLine));
        EXPECT_EQ(hasEvent("host addPanelToView ()V"), c.panel);
        key(31);  // with the question not asked, any key leaves too
        wait(1.5);
        // Expected in both cases, so leaving asks to hide the panel even when it was never added.
        EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
        EXPECT_TRUE(hasEvent("bgm-stop"));
        EXPECT_TRUE(hasEvent("enter f1_main"));
        EXPECT_TRUE(hasEvent("log game_1_main::~game_1_main()"));
    }
}

}  // namespace
