/*
 * Provides an ending's shared effects: trophy counters with a cheer, a chain of star bursts, and a
 * single tap out. The fireworks have no loop of their own: each burst books the next one on the
 * scene, which carries the chain on.
 */
#include "mission/mission_ending.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/particles.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "shell/scene_pattern.h"

namespace {

void burst(engine::Node* scene) {
    // Booked before anything is drawn, so a particle system that cannot be created costs one burst
    // its stars and not the rest of the chain.
    runAfter(scene, 1.5f, [scene] { burst(scene); });

    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    std::mt19937 generator(engine::randomDevice());
    // A screen narrower than 100 points (never the case at a fixed height of
    // 768) would turn the range round; the bound then closes on itself.
    const int right = std::max(100, static_cast<int>(size.width));
    const int bottom = static_cast<int>(size.height / 2 + 100);
    // At height 768, y lies between 484 and 768. Below a height of 200 the range would turn round,
    // so both ends become `bottom`.
    const int top = std::max(bottom, static_cast<int>(size.height));
    const int x = std::uniform_int_distribution<int>(100, right)(generator);
    const int y = std::uniform_int_distribution<int>(bottom, top)(generator);

    if (engine::ParticleSystem* stars = engine::ParticleSystem::create("particle/star_par.plist")) {
        stars->setAutoRemoveOnFinish(true);
        stars->setPosition(static_cast<float>(x), static_cast<float>(y));
        stars->setScale(1.0f);
        scene->addChild(stars, 10);
    }
    engine::Audio::get().playEffect(engine::format("snd/sfx/fire_%d.mp3", std::rand() % 2 + 1));
}

}  // namespace

void playCheer() { engine::Audio::get().playEffect("snd/sfx/children.mp3"); }

TrophyRaise raiseMissionEndingCounters(engine::Node* scene, std::initializer_list<const char*> keys) {
    TrophyRaise raise = raiseTrophyCountersLater(scene, keys);
    if (!raise.reached("mission_7")) playCheer();
    return raise;
}

void startFireworks(engine::Node* scene, float firstDelay) {
    runAfter(scene, firstDelay, [scene] { burst(scene); });
}

void leaveEndingByTap(int& tapState) {
    if (tapState != 1) return;
    // Set before leaving, so a second finger's touch finds 2 and returns at the test above.
    tapState = 2;
    leaveForGroundFloor(Music::Keep);
}
