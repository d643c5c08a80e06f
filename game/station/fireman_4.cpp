/*
 * Carries a fireman who grabs as soon as he is touched, without waiting for a second move. Release
 * plays a voice line and a random reaction, while a cancelled touch only returns him to breathing.
 */
#include "station/fireman_4.h"

#include <cstdlib>

#include "engine/movie/movie.h"

fireman_4* fireman_4::gameWithName(const char* movie, int width, int height) {
    return makeProp<fireman_4>(movie, width, height);
}

bool fireman_4::createWithName(const char* moviePath, int width, int height) {
    movie = initLwfProp(this, moviePath, width, height);
    loopLabel(movie, "breath_done", "fireman_04", "breath");
    loopLabel(movie, "grap_done", "fireman_04", "grap");
    loopLabel(movie, "hi_done", "fireman_04", "breath");
    return true;
}

void fireman_4::onEnter() {
    engine::Sprite::onEnter();
    listenAsHeld(
        this, /*swallow=*/true, start.hold, nullptr,
        [this](engine::Touch* t, engine::Event*) {
            // No move counter is passed, here or in the move handler, because nothing depends on
            // how far he was carried.
            if (!dragBegan(this, t, start)) return false;
            movie->gotoAndPlay("fireman_04", "grap");
            return true;
        },
        [this](engine::Touch* t, engine::Event*) { dragMoved(this, t, start); },
        [this](engine::Touch*, engine::Event*) {
            movie->gotoAndPlay("fireman_04", "breath");
            // Earlier lines play on: he keeps no id to stop them by.
            sayRandomLine("snd/voice/mivo_%d_%d.mp3");
            static const char* const kReactions[] = {"hi", "dance", "groove"};
            // Replaces the breathing label set a moment earlier in this handler. A std::rand() of
            // 5 leaves 2 and picks "groove"; after "hi", the "hi_done" event brings the breathing
            // back.
            movie->gotoAndPlay("fireman_04", kReactions[std::rand() % 3]);
        },
        // A cancelled touch is no drop: he stays, silent, out of the grab.
        [this](engine::Touch*, engine::Event*) { movie->gotoAndPlay("fireman_04", "breath"); });
}

void fireman_4::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
