#pragma once
// Puts a test on the ground floor (through the scene loader, as the title's
// door does) and finds the floor's props where a finger would touch them.
//
//   class MyTest : public StationFixture {};
//   TEST_F(MyTest, Something) {
//       openFloor();
//       door* d = prop<door>(0);
//       tap(onScreen(d));
//   }
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/scroll_view.h"
#include "shell/LoadingScene.h"
#include "station/f1_main.h"
#include "title_fixture.h"

class StationFixture : public TitleFixture {
protected:
    // Launches the game when it is not running, seeds the system library's
    // generator and shows the ground floor once its fade is over (it has
    // been on the stage for 1 s then: its timers, the iris and the alarm,
    // count from its entering). The music the test left playing is what the
    // floor finds.
    void openFloor(unsigned seed = 1) {
        openStation<f1_main>(seed);
        ASSERT_NE(f1_main::sharedf1_main(), nullptr) << "the ground floor did not open";
    }
    // The same for any scene of the station (the garage, the drive).
    template <typename T>
    void openStation(unsigned seed = 1) {
        if (!session) launch();
        std::srand(seed);
        engine::Director::getInstance()->replaceScene(LoadingScene<T>::scene());
        frames(kOpenFrames);
    }
    // The same from a bare start: the title's hub music is not playing.
    void openFloorInSilence(unsigned seed = 1) {
        if (!session) launch();
        engine::Audio::get().stopBackgroundMusic();
        clearTrace();
        openFloor(seed);
    }

    static f1_main* floor() { return f1_main::sharedf1_main(); }
    static engine::ScrollView* view() { return floor() ? floor()->getScrollView() : nullptr; }

    // The nth prop of class T in the running scene, in drawing order.
    template <typename T>
    static T* prop(int nth = 0) {
        return within<T>(engine::Director::getInstance()->getRunningScene(), nth);
    }
    // The nth node of class T under `root`, in drawing order; null if none.
    template <typename T>
    static T* within(engine::Node* root, int nth = 0) {
        T* found = nullptr;
        if (!root) return found;
        root->visitInDrawOrder(
            [&](engine::Node* node) {
                if (found) return;
                if (auto* p = dynamic_cast<T*>(node))
                    if (nth-- == 0) found = p;
            },
            false);
        return found;
    }

    // Scrolls the floor (without a finger) so that content x `x` stands at
    // screen x `at`, within the floor's ends.
    static void scrollTo(float x, float at = 512) {
        if (view()) view()->setContentOffset(engine::Vec2(at - x, 0));
    }
    static float offset() { return view() ? view()->getContentOffset().x : 0; }

    // Where a finger touches a node now (its box's centre on the screen).
    static engine::Vec2 onScreen(const engine::Node* node) { return centreOf(node); }

    // A touch held on `at`, moved `moves` times by `step` points, lifted.
    void press(engine::Vec2 at, int moves = 0, engine::Vec2 step = engine::Vec2(1, 0)) {
        down(at.x, at.y);
        frames(1);
        engine::Vec2 p = at;
        for (int i = 0; i < moves; ++i) {
            p = p + step;
            move(p.x, p.y);
            frames(1);
        }
        up(p.x, p.y);
        frames(1);
    }

    static std::string labelOf(const engine::Movie* movie, const std::string& instance) {
        return movie ? movie->getInstance(instance).label : "";
    }
};
