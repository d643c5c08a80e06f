// A headless run is a whole process of the game: each one starts afresh.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/platform/application.h"
#include "engine/platform/headless_session.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

// The least a game does at launch: music at its volume, a sound, a setting,
// a scene.
class TinyApp : public Application {
public:
    bool didFinishLaunching() override {
        Audio::get().setBackgroundMusicVolume(0.3f);
        Audio::get().playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
        Audio::get().playEffect("snd/sfx/pop_small.wav");
        // A missing key reads as 0, so the first launch on an empty store writes 1.
        Settings::get().setInt("launches", Settings::get().getInt("launches") + 1);
        Director::getInstance()->runWithScene(Scene::create());
        return true;
    }
    void didEnterBackground() override { Audio::get().pauseBackgroundMusic(); }
    void willEnterForeground() override { Audio::get().resumeBackgroundMusic(); }
};

// The pointer is not kept here, so start() has to find the app through its construction alone.
void startTinyApp() { new TinyApp(); }

// The inner block destroys the first session before the second is built. Audio and Settings are
// reached through process-wide accessors, so anything left in them would show up in the second
// run.
TEST(HeadlessSessionTest, EachRunStartsFromTheDefaultsOfANewProcess) {
    {
        HeadlessSession first({});
        ASSERT_TRUE(first.start(startTinyApp));
        first.frames(3);
        EXPECT_TRUE(first.hasLine("bgm-volume 0.3"));
    }
    HeadlessSession second({});
    ASSERT_TRUE(second.start(startTinyApp));
    EXPECT_FLOAT_EQ(Audio::get().getBackgroundMusicVolume(), 0.3f);
    EXPECT_EQ(second.linesStartingWith("bgm-volume").size(), 1u)
        << "no volume left over from the last run, only the game's own";
    // Had the first run's setting survived, this would read 2.
    EXPECT_TRUE(second.hasLine("store launches 1")) << "a fresh in-memory store";
    EXPECT_TRUE(second.hasLine("sfx snd/sfx/pop_small.wav 1")) << "effects numbered from 1 again";
}

TEST(HeadlessSessionTest, PauseStopsTheClockOfTheGameButNotTheTraceFrames) {
    HeadlessSession run({});
    ASSERT_TRUE(run.start(startTinyApp));
    run.wait(1);
    run.pause();
    run.wait(60);
    run.resume();
    // One second before the pause and 60 during it: (1 + 60) * 60 = 3660, the same number that
    // stamps the resume line below.
    EXPECT_EQ(run.frame(), 61 * 60);
    EXPECT_EQ(run.linesStartingWith("bgm-pause").size(), 1u);
    EXPECT_EQ(run.trace().back(), "3660 bgm-resume");
}

// A long run streams its trace: the lines reach the sink and none is kept.
TEST(HeadlessSessionTest, SessionThatKeepsNoTraceHandsEveryLineToItsSinkOnly) {
    HeadlessOptions options;
    options.keepTrace = false;
    HeadlessSession run(options);
    std::vector<std::string> printed;
    // Set before start() so that the lines written during launch reach the sink too.
    run.setTraceSink([&](const std::string& line) { printed.push_back(line); });
    ASSERT_TRUE(run.start(startTinyApp));
    for (int i = 0; i < 100; ++i) {
        run.pause();
        run.resume();
    }
    // No frame is ever run, so even the last line carries frame 0.
    EXPECT_EQ(printed.back(), "0 bgm-resume");
    // Each of the 100 rounds writes a pause and a resume line; launch adds a few more.
    EXPECT_GE(printed.size(), 200u);
    EXPECT_TRUE(run.trace().empty());
    // False although the line was printed 100 times, because hasLine searches only the kept trace.
    EXPECT_FALSE(run.hasLine("bgm-resume"));
}

}  // namespace
