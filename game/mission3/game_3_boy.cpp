#include "mission3/game_3_boy.h"

#include "engine/base/log.h"
#include "station/prop.h"

game_3_boy* game_3_boy::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_3_boy>(movie, width, height);
}

bool game_3_boy::createWithName(const char* movie, int width, int height) {
    lwfNode = initTalkingCharacter(this, kRole, movie, width, height);
    return true;
}

engine::Rect game_3_boy::getRect() const { return propRect(this); }

bool game_3_boy::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_3_boy::onEnter() {
    engine::Sprite::onEnter();
    listenAsTalkingCharacter(this, lwfNode, kRole);
}

void game_3_boy::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}

game_3_boy::~game_3_boy() { engine::log("game_3_boy::~game_3_boy()"); }
