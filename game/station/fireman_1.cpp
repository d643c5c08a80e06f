/*
 * Drives a fireman who is carried by touch, with `kind` deciding what a carry looks like. Kind 0
 * switches between grab, reaction and breathing labels, while kind 1 keeps its animation and
 * counts releases instead. Movie end events choose the label that follows.
 */
#include "station/fireman_1.h"

#include <cstdlib>

#include "engine/movie/movie.h"
#include "station/trophy_counter.h"

fireman_1* fireman_1::gameWithName(const char* movie, int width, int height) {
    return makeProp<fireman_1>(movie, width, height);
}

// Every figure answers every event of the class, whichever movie it shows.
bool fireman_1::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    // The floor has to set kind 1 after this has run, or it is overwritten.
    kind = 0;
    loopLabel(movie, "breath_done", "fireman_01", "breath");
    loopLabel(movie, "hi_done", "fireman_01", "breath");
    loopLabel(movie, "groove_done", "fireman_01", "breath");
    loopLabel(movie, "grap_done", "fireman_01", "grap");
    loopLabel(movie, "phone_done", "fireman_01_side", "phone");
    loopLabel(movie, "walk_done", "fireman_01_side", "breath");
    loopLabel(movie, "jump_done", "fireman_01_side", "breath");
    return true;
}

engine::Rect fireman_1::getRect() const { return propRect(this); }

bool fireman_1::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void fireman_1::onEnter() {
    engine::Sprite::onEnter();
    listenAsCarried(
        this, start, moveCount,
        [this] {
            if (kind == 0 && movie) movie->gotoAndPlay("fireman_01", "grap");
        },
        [this] { letGo(); },
        [this] {
            // A touch cancelled before its second move never started the grab, so the running
            // animation is left alone.
            if (kind == 0 && moveCount >= 2 && movie) movie->gotoAndPlay("fireman_01", "breath");
        });
}

// A tap and a drag alike: he stays where he is let go.
void fireman_1::letGo() {
    sayOwnLine(voiceId, "snd/voice/mivo_%d_%d.mp3");
    if (kind == 0) {
        static const char* const reactions[] = {"hi", "dance", "groove"};
        // The remainder is 0 to 2, one per reaction: a std::rand() of 7 gives 1, "dance".
        if (movie) movie->gotoAndPlay("fireman_01", reactions[std::rand() % 3]);
    } else {
        raiseTrophyCounter("mission_5");
    }
}

void fireman_1::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
