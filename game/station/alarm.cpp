/*
 * Runs the alarm as a cycle of start attempts: enterAlarm makes or schedules the first, tryAlarm
 * rings or puts itself off, and endAlarm schedules the next. The cycle goes on only if showSiren
 * leads back to tryAlarm. Its state lives in the shared Management, so a ringing alarm carries
 * over between floors.
 */
#include "station/alarm.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"

namespace {
void showBoth(engine::Node* light, engine::Node* tv, bool shown) {
    if (light) light->setVisible(shown);
    if (tv) tv->setVisible(shown);
}
}  // namespace

void enterAlarm(engine::Node* floor, const AlarmRule& rule, const std::function<void()>& showSiren) {
    Management* m = Management::sharedManagement();
    if (m->isSirenOn && !m->isPopupOpen)
        showSiren();
    else
        runAfter(floor, rule.entryDelay, showSiren);
}

void tryAlarm(engine::Node* floor, engine::Node* light, engine::Node* tv, const AlarmRule& rule,
              const std::function<void()>& showSiren) {
    Management* m = Management::sharedManagement();
    if (m->isPopupOpen) {
        runAfter(floor, rule.retryDelay, showSiren);
        return;
    }
    m->isSirenOn = true;
    engine::Audio& audio = engine::Audio::get();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(engine::format("snd/sfx/warning_%d.mp3", languageBit()), true);
    // The ground floor's 0.6 is set here; the upper floor's -1 skips it.
    if (rule.volume >= 0) audio.setBackgroundMusicVolume(rule.volume);
    showBoth(light, tv, true);
}

void endAlarm(engine::Node* floor, engine::Node* light, engine::Node* tv, const AlarmRule& rule,
              const std::function<void()>& showSiren) {
    Management::sharedManagement()->isSirenOn = false;
    engine::Audio& audio = engine::Audio::get();
    audio.playEffect("snd/sfx/pop_small.wav");
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);
    showBoth(light, tv, false);
    // On the ground floor the next attempt comes after 60 s; if a popup is open then, it moves to
    // 60 + 50 = 110 s.
    runAfter(floor, rule.rearmDelay, showSiren);
}
