/*
 * Ties one dialogue figure to the shared talking-character helpers: creation builds the movie,
 * entering starts the listening, and leaving stops the prop before the base class exits.
 */
#include "mission1/game_1_boy.h"

#include "engine/base/log.h"
#include "station/prop.h"

game_1_boy* game_1_boy::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_1_boy>(movie, width, height);
}

bool game_1_boy::createWithName(const char* movie, int width, int height) {
    lwfNode = initTalkingCharacter(this, kRole, movie, width, height);
    return true;
}

engine::Rect game_1_boy::getRect() const { return propRect(this); }

bool game_1_boy::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_1_boy::onEnter() {
    engine::Sprite::onEnter();
    // Uses the movie stored by createWithName, so creation has to come before entering.
    listenAsTalkingCharacter(this, lwfNode, kRole);
}

void game_1_boy::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}

game_1_boy::~game_1_boy() { engine::log("game_1_boy::~game_1_boy()"); }
