#pragma once
// Puts a test on the upper floor or the basement, through the scene loader
// as the ground floor's doors do, with the ground floor's helpers for
// finding props and touching them.
//
//   class MyTest : public FloorFixture {};
//   TEST_F(MyTest, Something) {
//       openUpperFloor();
//       f2_door* d = prop<f2_door>();
//       press(onScreen(d));
//   }
#include "station_fixture.h"

#include "engine/platform/settings.h"
#include "station/b1_main.h"
#include "station/f2_main.h"

class FloorFixture : public StationFixture {
protected:
    // Launches the game when it is not running, seeds the system library's
    // generator and shows floor T once its fade is over, the trace cleared.
    // The music the test left playing is what the floor finds.
    template <typename T>
    void openFloorOf(unsigned seed = 1) {
        if (!session) launch();
        std::srand(seed);
        clearTrace();
        engine::Director::getInstance()->replaceScene(LoadingScene<T>::scene());
        frames(kOpenFrames);
    }
    void openUpperFloor(unsigned seed = 1) {
        openFloorOf<f2_main>(seed);
        ASSERT_NE(f2_main::sharedf2_main(), nullptr) << "the upper floor did not open";
    }
    void openBasement(unsigned seed = 1) {
        openFloorOf<b1_main>(seed);
        ASSERT_NE(b1_main::sharedb1_main(), nullptr) << "the basement did not open";
    }

    // The running floor's scroll view and its offset.
    static engine::ScrollView* floorView() { return prop<engine::ScrollView>(); }
    static float floorOffset() { return floorView() ? floorView()->getContentOffset().x : 0; }
    // Scrolls the running floor (without a finger) so that content x `x`
    // stands at screen x `at`, within the floor's ends.
    static void scrollFloorTo(float x, float at = 512) {
        if (floorView()) floorView()->setContentOffset(engine::Vec2(at - x, 0));
    }

    static void store(const char* key, int value) { engine::Settings::get().setInt(key, value); }
    static Management* game() { return Management::sharedManagement(); }
    // The music as the floor should find it: the hub loop at its volume.
    static void playHubMusic() {
        engine::Audio::get().playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
        engine::Audio::get().setBackgroundMusicVolume(0.3f);
    }
    // The sound effects and music calls so far, effects without their ids
    // ("sfx snd/sfx/pop_small.wav", "bgm-stop").
    // With `until`, only those before that event.
    std::vector<std::string> sounds(const std::string& until = "") const {
        std::vector<std::string> out;
        for (std::string e : events()) {
            if (!until.empty() && e == until) break;
            if (e.rfind("sfx ", 0) != 0 && e.rfind("bgm", 0) != 0) continue;
            if (e.rfind("sfx ", 0) == 0) e.resize(e.rfind(' '));
            out.push_back(e);
        }
        return out;
    }
    // Frames between two events of the trace (their first occurrences).
    long long framesBetween(const std::string& first, const std::string& second, int nth = 0) const {
        return frameOf(second, nth) - frameOf(first);
    }
};
