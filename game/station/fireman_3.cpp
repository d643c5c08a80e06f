/*
 * Carries the strong fireman by touch and speaks on release. The carry, release and cancel
 * handlers touch his animation only when `kind` is 1; otherwise the breathing loop simply runs on.
 */
#include "station/fireman_3.h"

#include <cstdlib>

#include "engine/movie/movie.h"

fireman_3* fireman_3::gameWithName(const char* movie, int width, int height) {
    return makeProp<fireman_3>(movie, width, height);
}

bool fireman_3::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    // Kind 1 has to be set after this call.
    kind = 0;
    loopLabel(movie, "breath_done", "fireman_03", "breath");
    loopLabel(movie, "phone_done", "fireman_03_side", "phone");
    return true;
}

engine::Rect fireman_3::getRect() const { return propRect(this); }

bool fireman_3::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void fireman_3::onEnter() {
    engine::Sprite::onEnter();
    listenAsCarried(
        this, start, moveCount,
        [this] {
            if (kind == 1 && movie) movie->gotoAndPlay("fireman_03", "grap");
        },
        [this] { letGo(); },
        [this] {
            // Below two moves the grab has not begun, so there is nothing to undo.
            if (kind == 1 && moveCount >= 2 && movie) movie->gotoAndPlay("fireman_03", "breath");
        });
}

void fireman_3::letGo() {
    sayOwnLine(voiceId, "snd/voice/strong_%d_%d.mp3");
    if (kind == 1 && movie) movie->gotoAndPlay("fireman_03", "breath");
}

void fireman_3::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
