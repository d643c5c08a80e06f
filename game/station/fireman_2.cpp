/*
 * Carries a fireman by touch: the began handler decides whether he takes the finger, moves drag
 * him and start the grab, and the release returns him to breathing with a new line.
 */
#include "station/fireman_2.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"

fireman_2* fireman_2::gameWithName(const char* movie, int width, int height) {
    return makeProp<fireman_2>(movie, width, height);
}

bool fireman_2::createWithName(const char* moviePath, int width, int height) {
    movie = initLwfProp(this, moviePath, width, height);
    loopLabel(movie, "breath_done", "fireman_02", "breath");
    loopLabel(movie, "on_done", "fireman_02", "off");
    loopLabel(movie, "off_done", "fireman_02", "breath");
    loopLabel(movie, "grap_done", "fireman_02", "grap");
    return true;
}

void fireman_2::onEnter() {
    engine::Sprite::onEnter();
    listenAsHeld(
        this, /*swallow=*/true, start.hold, nullptr,
        [this](engine::Touch* t, engine::Event*) {
            // Returning false turns the touch down, so no move or release follows for it.
            if (!dragBegan(this, t, start, moveCount)) return false;
            engine::log("[%f],[%f]", start.nodeStart.x, start.touchStart.x);
            return true;
        },
        [this](engine::Touch* t, engine::Event*) {
            dragMoved(this, t, start, moveCount);
            // Equality rather than >=, so later moves do not restart the grab; "grap_done" keeps
            // it looping.
            if (moveCount == 2) movie->gotoAndPlay("fireman_02", "grap");
        },
        [this](engine::Touch*, engine::Event*) {
            movie->gotoAndPlay("fireman_02", "breath");
            // The old line must stop before voiceId is overwritten, since the id is the only
            // handle on it.
            engine::Audio::get().stopEffect(voiceId);
            voiceId = sayRandomLine("snd/voice/strong_%d_%d.mp3");
        },
        // A cancelled touch is no drop: he stays, silent, out of the grab.
        [this](engine::Touch*, engine::Event*) {
            if (moveCount >= 2) movie->gotoAndPlay("fireman_02", "breath");
        });
}

void fireman_2::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
