/*
 * Wraps a talking character as a sprite: the shared helpers set up its movie and its touches, and
 * the same kRole goes to both, so that what is played and what a tap does follow one description.
 */
#include "mission2/game_2_girl.h"

#include "engine/base/log.h"
#include "station/prop.h"

game_2_girl* game_2_girl::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_2_girl>(movie, width, height);
}

bool game_2_girl::createWithName(const char* movie, int width, int height) {
    lwfNode = initTalkingCharacter(this, kRole, movie, width, height);
    return true;
}

engine::Rect game_2_girl::getRect() const { return propRect(this); }

bool game_2_girl::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_2_girl::onEnter() {
    engine::Sprite::onEnter();
    listenAsTalkingCharacter(this, lwfNode, kRole);
}

void game_2_girl::onExit() {
    // The prop is stopped while the sprite is still on stage, before the base class leaves it.
    stopProp(this);
    engine::Sprite::onExit();
}

game_2_girl::~game_2_girl() { engine::log("game_2_girl::~game_2_girl()"); }
