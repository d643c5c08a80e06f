#include "puzzles/puzzle_entry.h"

#include "engine/audio/audio.h"
#include "shell/Management.h"

void endAlarmForPuzzle() {
    Management* m = Management::sharedManagement();
    if (!m->isSirenOn) return;
    m->isSirenOn = false;
    engine::Audio& audio = engine::Audio::get();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);
}
