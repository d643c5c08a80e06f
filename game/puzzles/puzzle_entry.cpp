/*
 * Clears the shared siren flag as it swaps the music, so a second call before the next alarm
 * returns early and leaves the track alone.
 */
#include "puzzles/puzzle_entry.h"

#include "engine/audio/audio.h"
#include "shell/Management.h"

void endAlarmForPuzzle(WarningLoop warning) {
    Management* m = Management::sharedManagement();
    if (!m->isSirenOn) return;
    m->isSirenOn = false;
    engine::Audio& audio = engine::Audio::get();
    if (warning == WarningLoop::Stop) audio.stopBackgroundMusic();
    audio.playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);
}
