/*
 * Turns a tap on a movie sprite into a puzzle popup with sound. The tap listener set up in onEnter
 * calls openPuzzle, which picks the animation, panel, index and title voice from kind. It then
 * schedules saytxt, which speaks if a popup is open by that time.
 */
#include "station/car.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "shell/Management.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/popup_emer.h"
#include "station/popup_puzzle.h"
#include "station/prop.h"

car* car::gameWithName(const char* movie, int width, int height) { return makeProp<car>(movie, width, height); }

bool car::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    loopLabel(movie, "breath_done", "fireman_01", "breath");
    // Both done events lead to the same label, so the engine falls back to its idle loop after
    // either one.
    loopLabel(movie, "hi_done", "fireman_01", "breath");
    return true;
}

engine::Rect car::getRect() const { return propRect(this); }

bool car::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void car::onEnter() {
    engine::Sprite::onEnter();
    listenAsTap(this, hold, moveCount, kTapMoveLimit, [this] { openPuzzle(); });
}

// A finger that was already down on an engine when another one opened a
// floor popup must not open a second one over it.
void car::openPuzzle() {
    if (floorPopupShowing()) return;
    // Every kind other than 1 selects puzzle 1, including the default 0.
    const bool second = kind == 1;
    if (movie) movie->gotoAndPlay(second ? "firecar_02" : "firecar_01", "breath");
    engine::Audio& audio = engine::Audio::get();
    audio.playEffect("snd/sfx/pop_small.wav");
    if (popup_puzzle* popup = popup_puzzle::create()) {
        popup->panelPicture =
            engine::format(second ? "img/f1/pop_02_bg_%d.png" : "img/f1/pop_01_bg_%d.png", languageIndex());
        popup->setIndex(second ? 2 : 1);
        popup->show();
    }
    audio.playEffect(engine::format(second ? "snd/voice/puzzle_2_title_%d.mp3" : "snd/voice/puzzle_1_title_%d.mp3",
                                    languageBit()));
    // Scheduled even when no popup could be made; saytxt checks the popup flag itself once the 3.5
    // s are up.
    runAfter(this, 3.5f, [this] { saytxt(); });
}

// Any floor popup will do: the voice does not ask which one is open.
void car::saytxt() {
    if (!Management::sharedManagement()->isPopupOpen) return;
    engine::Audio::get().playEffect(engine::format(
        kind == 1 ? "snd/voice/puzzle_2_txt_%d.mp3" : "snd/voice/puzzle_1_txt_%d.mp3", languageBit()));
}

void car::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
