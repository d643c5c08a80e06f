/*
 * Hands a talking character's construction, hit test and touch listening to the shared prop
 * helpers; createWithName keeps the movie in lwfNode, which onEnter passes on together with kRole.
 */
#include "mission3/game_3_man.h"

#include "engine/base/log.h"
#include "station/prop.h"

game_3_man* game_3_man::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_3_man>(movie, width, height);
}

bool game_3_man::createWithName(const char* movie, int width, int height) {
    lwfNode = initTalkingCharacter(this, kRole, movie, width, height);
    return true;
}

engine::Rect game_3_man::getRect() const { return propRect(this); }

bool game_3_man::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_3_man::onEnter() {
    engine::Sprite::onEnter();
    listenAsTalkingCharacter(this, lwfNode, kRole);
}

void game_3_man::onExit() {
    // The prop is stopped before the base class takes the sprite off the stage.
    stopProp(this);
    engine::Sprite::onExit();
}

game_3_man::~game_3_man() { engine::log("game_3_man::~game_3_man()"); }
