#include "mission2/game_2_man.h"

#include "engine/base/log.h"
#include "station/prop.h"

game_2_man* game_2_man::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_2_man>(movie, width, height);
}

bool game_2_man::createWithName(const char* movie, int width, int height) {
    lwfNode = initTalkingCharacter(this, kRole, movie, width, height);
    return true;
}

engine::Rect game_2_man::getRect() const { return propRect(this); }

bool game_2_man::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_2_man::onEnter() {
    engine::Sprite::onEnter();
    listenAsTalkingCharacter(this, lwfNode, kRole);
}

void game_2_man::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}

game_2_man::~game_2_man() { engine::log("game_2_man::~game_2_man()"); }
