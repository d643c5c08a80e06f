/*
 * Holds the rub counting and the find feedback that the search props and scenes share. The caller
 * owns the count: rubBegan zeroes it for a new touch, and rubMoved raises it and reports the one
 * move that reaches the target. A prop that skips rubBegan therefore keeps its count across
 * touches.
 */
#include "mission3/search_helpers.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/particles.h"
#include "shell/language.h"
#include "station/prop.h"

bool rubBegan(int& rubCount, bool blocked) {
    // Leaves before the reset, so a blocked touch does not disturb the existing count.
    if (blocked) return false;
    rubCount = 0;
    return true;
}

bool rubMoved(const engine::Node* node, const engine::Touch* touch, int& rubCount, int n, bool blocked) {
    if (blocked || !propContains(node, touch)) return false;
    // Past n nothing answers any more: stop there rather than count on for ever.
    if (rubCount > n) return false;
    // With n = 5, the move from 4 to 5 returns true and the one from 5 to 6 returns false; at 6
    // the check above stops the counting.
    return ++rubCount == n;
}

void lightMarker(engine::Node* scene, engine::Sprite* marker) {
    if (!marker) return;
    marker->setVisible(true);
    // If the particle file fails to load, the marker is still lit and the ding still plays.
    if (engine::ParticleSystem* star = engine::ParticleSystem::create("particle/star.plist")) {
        star->setAutoRemoveOnFinish(true);
        star->setPosition(marker->getPosition());
        star->setScale(1.8f);
        scene->addChild(star, 1004);
    }
    engine::Audio::get().playEffect("snd/sfx/ding_1.mp3");
}

void sayFound() {
    // The first number is a random take from 1 to 4, the second comes from languageBit.
    engine::Audio::get().playEffect(
        engine::format("snd/game_3/game3_man_find_%d_%d.mp3", std::rand() % 4 + 1, languageBit()));
}

void sayAh() {
    engine::Audio::get().playEffect(
        engine::format("snd/game_3/game3_man_ah_%d_%d.mp3", std::rand() % 4 + 1, languageBit()));
}
