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
#include "game_fixture.h"
#include "shell/LoadingScene.h"
#include "station/f1_main.h"

class StationFixture : public GameFixture {
protected:
    // Frames from the loader's request to the end of its fade into the floor.
    static constexpr int kOpenFrames = 62;
    // The floor enters the stage in the first of those frames: its timers
    // (the iris, the alarm) count from there.
    static constexpr int kEnteredFrames = kOpenFrames - 1;

    // Launches the game when it is not running, seeds the system library's
    // generator and shows the ground floor once its fade is over, the trace
    // cleared. The music the test left playing is what the floor finds.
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

    // The nth prop of class T in the running scene.
    template <typename T>
    static T* prop(int nth = 0) {
        return findProp<T>(nth);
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

    // The first image button showing `file` in the running scene; null if none.
    static engine::MenuItemImage* buttonShowing(const std::string& file) {
        engine::MenuItemImage* found = nullptr;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return found;
        scene->visitInDrawOrder(
            [&](engine::Node* node) {
                auto* item = dynamic_cast<engine::MenuItemImage*>(node);
                if (found || !item) return;
                auto* picture = dynamic_cast<engine::Sprite*>(item->getNormalImage());
                if (picture && picture->getFile() == file) found = item;
            },
            false);
        return found;
    }
    // The first sprite in the running scene showing `file`; null if none.
    static engine::Sprite* spriteShowing(const std::string& file) {
        for (int i = 0;; ++i) {
            auto* sprite = dynamic_cast<engine::Sprite*>(engine::findNodeByClass("Sprite", i));
            if (!sprite || sprite->getFile() == file) return sprite;
        }
    }
    void tapButton(const std::string& file) {
        engine::MenuItemImage* item = buttonShowing(file);
        ASSERT_NE(item, nullptr) << "no button showing " << file;
        tap(centreOf(item));
        frames(1);
    }

    int sfxCount(const std::string& path) const {
        return static_cast<int>(eventsStartingWith({"sfx " + path + " "}).size());
    }
    static std::string labelOf(const engine::Movie* movie, const std::string& instance) {
        return movie ? movie->getInstance(instance).label : "";
    }

private:
    template <typename T>
    static T* findProp(int nth) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        T* found = nullptr;
        if (!scene) return found;
        scene->visitInDrawOrder(
            [&](engine::Node* node) {
                if (found) return;
                if (auto* p = dynamic_cast<T*>(node))
                    if (nth-- == 0) found = p;
            },
            false);
        return found;
    }
};
