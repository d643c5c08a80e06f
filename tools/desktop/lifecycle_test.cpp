// The window going away and coming back, as the game and a person reading
// the log see it: the game's loop stops and its music pauses once however
// many window events say so, a held finger is let go, and the return
// resumes both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_input.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/platform/application.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "lifecycle.h"

using namespace engine;

namespace {

// What the game's application does on the way out and back.
class PausingApp : public Application {
public:
    bool didFinishLaunching() override { return true; }
    void didEnterBackground() override {
        Director::getInstance()->stopAnimation();
        Audio::get().pauseBackgroundMusic();
    }
    void willEnterForeground() override {
        Director::getInstance()->startAnimation();
        Audio::get().resumeBackgroundMusic();
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::get().setBackend(std::make_unique<RecordingAudio>([this](const std::string& l) { seen_.push_back(l); }));
        setLogSink([this](const std::string&, const std::string& l) { seen_.push_back(l); });
        d()->setOpenGLView(&view_);
        d()->setDesignResolutionSize(1024, 768, ResolutionPolicy::FixedHeight);
        scene_ = Scene::create();
        d()->runWithScene(scene_);
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [](Touch*, Event*) { return true; };
        touches->onTouchCancelled = [this](Touch*, Event*) { seen_.push_back("touch cancelled"); };
        d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene_);
        d()->frame();
    }
    void TearDown() override {
        Director::purge();
        setLogSink({});
        Audio::get().setBackend(nullptr);
    }
    Director* d() { return Director::getInstance(); }

    // Window events in a row, then a frame; what they changed and what was said.
    std::vector<std::string> window(std::vector<Uint8> events, int* changes = nullptr) {
        seen_.clear();
        int n = 0;
        for (Uint8 ev : events) {
            SDL_WindowEvent e{};
            e.type = SDL_WINDOWEVENT;
            e.event = ev;
            if (life_.handle(e)) ++n;
        }
        d()->frame();
        if (changes) *changes = n;
        return seen_;
    }

    View view_{"test", Size(1024, 768)};
    Scene* scene_ = nullptr;
    PausingApp app_;
    desktop::DesktopInput input_;
    desktop::Lifecycle life_{input_};
    std::vector<std::string> seen_;
};

TEST_F(LifecycleTest, AwayPausesTheMusicOnceAndBackResumesIt) {
    Audio::get().playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    int changes = 0;
    EXPECT_EQ((std::vector<std::string>{"bgm-pause",
                                        "hosehall: the window lost the focus: in the background (the music pauses)"}),
              window({SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}, &changes));
    EXPECT_EQ(1, changes);
    EXPECT_TRUE(life_.inBackground());
    EXPECT_FALSE(d()->isAnimating());
    EXPECT_EQ((std::vector<std::string>{
                  "bgm-resume", "hosehall: the window was restored: back in the foreground (the music resumes)"}),
              window({SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, &changes));
    EXPECT_EQ(1, changes);
    EXPECT_FALSE(life_.inBackground());
    EXPECT_TRUE(d()->isAnimating());
    // Other window events are neither.
    EXPECT_TRUE(window({SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_ENTER}, &changes).empty());
    EXPECT_EQ(0, changes);
}

TEST_F(LifecycleTest, AFingerHeldWhenTheWindowGoesIsLetGo) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 100;
    input_.handle(down);
    d()->frame();
    const std::vector<std::string> away = window({SDL_WINDOWEVENT_FOCUS_LOST});
    EXPECT_EQ((std::vector<std::string>{"bgm-pause",
                                        "hosehall: the window lost the focus: in the background (no music plays)",
                                        "touch cancelled"}),
              away);
}

}  // namespace
