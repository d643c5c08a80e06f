/*
 * Starts an intro's analytics event and looping music, and moves an open gate to used on its first
 * tap, so later taps return false without a sound.
 */
#include "mission/mission_intro.h"

#include "engine/audio/audio.h"
#include "mission/mission_frame.h"
#include "shell/Management.h"

bool TapGate::pass() {
    if (state != Open) return false;
    playPop();
    state = Used;
    return true;
}

void beginMissionIntro(int analyticsEvent, const char* music, float volume) {
    Management::sharedManagement()->sendAnalysisEvent(analyticsEvent);
    engine::Audio& audio = engine::Audio::get();
    audio.playBackgroundMusic(music, true);
    audio.setBackgroundMusicVolume(volume);
}
