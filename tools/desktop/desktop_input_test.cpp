// The window's input as the game gets it: design points with y up under
// the fixed-height policy, the left button as one finger, touch fingers as
// more, Escape and Backspace as the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop_input.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/video_player.h"

using namespace engine;

namespace {

class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        d()->setOpenGLView(&view_);
        d()->setDesignResolutionSize(1024, 768, ResolutionPolicy::FixedHeight);
        scene_ = Scene::create();
        d()->runWithScene(scene_);
        auto* touches = EventListenerTouchAllAtOnce::create();
        auto note = [this](const char* phase) {
            return [this, phase](const std::vector<Touch*>& ts, Event*) {
                for (Touch* t : ts)
                    seen_.push_back(std::string(phase) + " " + std::to_string(t->getId()) + " " +
                                    std::to_string(int(t->getLocation().x)) + "," +
                                    std::to_string(int(t->getLocation().y)));
            };
        };
        touches->onTouchesBegan = note("began");
        touches->onTouchesMoved = note("moved");
        touches->onTouchesEnded = note("ended");
        touches->onTouchesCancelled = note("cancelled");
        d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene_);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [this](int code, Event*) { seen_.push_back("key " + std::to_string(code)); };
        d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene_);
        d()->frame();
    }
    void TearDown() override { Director::purge(); }
    Director* d() { return Director::getInstance(); }

    std::vector<std::string> run(std::vector<SDL_Event> events) {
        seen_.clear();
        for (const SDL_Event& e : events) input_.handle(e);
        d()->frame();
        return seen_;
    }
    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        e.button.which = mouse;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        return e;
    }

    View view_{"test", Size(2048, 768)};  // twice as wide: the visible width is 2048 points
    Scene* scene_ = nullptr;
    desktop::DesktopInput input_;
    std::vector<std::string> seen_;
};

TEST_F(DesktopInputTest, LeftButtonIsOneFingerInDesignPointsYUp) {
    EXPECT_EQ((std::vector<std::string>{"began 0 100,668"}), run({button(SDL_MOUSEBUTTONDOWN, 100, 100)}));
    EXPECT_EQ((std::vector<std::string>{"moved 0 1500,768"}), run({motion(1500, 0)}));
    EXPECT_EQ((std::vector<std::string>{"ended 0 2000,0"}), run({button(SDL_MOUSEBUTTONUP, 2000, 768)}));
    // No button held: moving is no touch; other buttons are none either.
    EXPECT_TRUE(run({motion(10, 10), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}).empty());
    // The made-up mouse events of a touch screen do not double its fingers.
    EXPECT_TRUE(run({button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}).empty());
}

TEST_F(DesktopInputTest, TouchFingersAreSeveralTouches) {
    EXPECT_EQ((std::vector<std::string>{"began 1 1024,384", "began 2 0,768"}),
              run({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 78, 0, 0)}));
    EXPECT_EQ((std::vector<std::string>{"ended 1 2048,0"}), run({finger(SDL_FINGERUP, 77, 1, 1)}));
    // A new finger takes the free id; a finger never seen going down is ignored.
    EXPECT_EQ((std::vector<std::string>{"began 1 0,0"}),
              run({finger(SDL_FINGERDOWN, 79, 0, 1), finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f)}));
    seen_.clear();
    input_.cancelAll();
    d()->frame();
    std::sort(seen_.begin(), seen_.end());
    EXPECT_EQ((std::vector<std::string>{"cancelled 1 0,0", "cancelled 2 0,768"}), seen_);
}

TEST_F(DesktopInputTest, EscapeAndBackspaceAreTheBackKeyOthersTheirCodes) {
    EXPECT_EQ((std::vector<std::string>{"key 6", "key 6", "key 97"}),
              run({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_BACKSPACE),
                   key(SDL_KEYUP, SDLK_BACKSPACE), key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a)}));
}

// The stand-in video over the window, as a phone's player over the game: the
// first click, touch or back key stops it, and the game gets none of them.
TEST_F(DesktopInputTest, ShowingVideoTakesTheClickTouchOrBackKeyThatStopsIt) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
    };
    const Case cases[] = {
        {"click", {button(SDL_MOUSEBUTTONDOWN, 100, 100), button(SDL_MOUSEBUTTONUP, 100, 100)}},
        {"touch", {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f)}},
        {"back key", {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}},
    };
    for (const Case& c : cases) {
        auto* video = VideoPlayer::create();
        video->setFileName("mivo_final.mp4");
        video->setFullScreenEnabled(true);
        scene_->addChild(video);
        video->play();
        EXPECT_TRUE(run({key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a)}) == std::vector<std::string>{"key 97"})
            << "other keys still reach the game";
        EXPECT_TRUE(run(c.events).empty()) << c.what;
        EXPECT_EQ(video->getState(), VideoPlayer::State::Stopped) << c.what;
        EXPECT_EQ((std::vector<std::string>{"began 0 100,668"}), run({button(SDL_MOUSEBUTTONDOWN, 100, 100)}))
            << "once stopped, the game has the touches again";
        run({button(SDL_MOUSEBUTTONUP, 100, 100)});
        scene_->removeChild(video);
    }
}

}  // namespace
