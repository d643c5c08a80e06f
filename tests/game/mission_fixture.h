#pragma once
// The game running with one mission or puzzle scene opened through the
// loader, as the station's drive or the puzzle popup opens it, and timed
// from the moment that scene was built.
//
//   class MyTest : public MissionFixture {};
//   TEST_F(MyTest, Something) {
//       game_1_intro* intro = openScene<game_1_intro>();
//       atSecond(7.5);                       // 7.5 s after the intro was built
//       tap(512, 384);
//       EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
//   }
//
// Stored counters can be preset with engine::Settings::get().setInt(...)
// before openScene: the game and the test share the process.
#include "game_fixture.h"

#include <cxxabi.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "shell/LoadingScene.h"

class MissionFixture : public GameFixture {
protected:
    void TearDown() override {
        GameFixture::TearDown();
        if (!noAssets_.empty()) std::filesystem::remove_all(noAssets_);
    }

    // The next launch finds no asset at all: an empty folder of this
    // process's own (other checkouts may run the same tests at once).
    void withoutAssets() {
        noAssets_ = std::filesystem::path(::testing::TempDir()) / ("hosehall-no-assets-" + std::to_string(getpid()));
        std::filesystem::create_directories(noAssets_);
        options.assets = noAssets_.string();
    }

    // The frame at which the scene opened last came on the stage, where its
    // timed steps start counting; -1 before. The loader builds it one frame
    // earlier, so what it plays while being built comes before this frame.
    long long builtAt = -1;

    // Launches the game unless it runs, asks the loader for T as a screen
    // moving on would, and runs until T's scene shows on its own (the fade
    // over, so touches reach it). Returns T's layer, or null (and a failure)
    // if it never came.
    template <typename T>
    T* openScene() {
        if (!session) launch();
        if (!session) return nullptr;
        EXPECT_TRUE(changeScene<T>()) << "a scene change was already under way";
        for (int i = 0; i < 300; ++i) {
            frames(1);
            if (T* layer = shownLayer<T>()) {
                builtAt = lastFrameOf("enter " + className<T>());
                return layer;
            }
        }
        ADD_FAILURE() << className<T>() << " never showed";
        return nullptr;
    }

    // The running scene's layer of class T, once no fade stands in front of
    // it; null otherwise.
    template <typename T>
    static T* shownLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (T* layer = dynamic_cast<T*>(child)) return layer;
        return nullptr;
    }

    // The game's name of a class, as the trace and `tree` print it.
    template <typename T>
    static std::string className() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(T).name();
        std::free(name);
        return out;
    }

    // The movie child of `parent` made from a path holding `part`; null if none.
    static engine::Movie* movieIn(const engine::Node* parent, const std::string& part) {
        for (engine::Node* child : parent->getChildren())
            if (auto* m = dynamic_cast<engine::Movie*>(child); m && m->getPath().find(part) != std::string::npos)
                return m;
        return nullptr;
    }

    // Runs until `seconds` after the last opened scene was built.
    void atSecond(double seconds) {
        const long long target = builtAt + std::llround(seconds * 60);
        ASSERT_GE(target, frame()) << "second " << seconds << " has already passed";
        frames(static_cast<int>(target - frame()));
    }
    // Seconds since the last opened scene was built.
    double sinceBuilt(long long atFrame) const { return static_cast<double>(atFrame - builtAt) / 60; }

    // The frame of the last occurrence of an exact event; -1 if none.
    long long lastFrameOf(const std::string& event) const {
        long long found = -1;
        for (int nth = 0;; ++nth) {
            long long at = frameOf(event, nth);
            if (at < 0) return found;
            found = at;
        }
    }

    // The sound events in their order, effects without their ids ("sfx
    // PATH", "sfx-stop-all"), and the other events that start with `also`.
    std::vector<std::string> soundsAnd(std::initializer_list<std::string> also = {}) const {
        std::vector<std::string> out;
        for (std::string e : events()) {
            if (e.rfind("sfx ", 0) == 0) {
                out.push_back(e.substr(0, e.rfind(' ')));
                continue;
            }
            bool wanted = e.rfind("sfx-", 0) == 0;
            for (const std::string& prefix : also) wanted = wanted || e.rfind(prefix, 0) == 0;
            if (wanted) out.push_back(e);
        }
        return out;
    }

    // Effects played from a path, counted; the frame of the first.
    int sfxCount(const std::string& path) const { return static_cast<int>(eventsStartingWith({"sfx " + path + " "}).size()); }
    long long sfxFrame(const std::string& path) const { return frameWith("sfx " + path + " "); }

private:
    std::filesystem::path noAssets_;
};
