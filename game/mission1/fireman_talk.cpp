/*
 * A dialogue figure that breathes and has no reaction: its role's null label makes the shared
 * listener play nothing.
 */
#include "mission1/fireman_talk.h"

#include "engine/base/log.h"
#include "station/prop.h"

fireman_talk* fireman_talk::gameWithName(const char* movie, int width, int height) {
    return makeProp<fireman_talk>(movie, width, height);
}

bool fireman_talk::createWithName(const char* movie, int width, int height) {
    // onEnter copies this pointer into the listener, so it must be set before the figure enters a
    // scene. The dialogue also plays labels through it.
    lwfNode = initTalkingCharacter(this, kRole, movie, width, height);
    return true;
}

engine::Rect fireman_talk::getRect() const { return propRect(this); }

bool fireman_talk::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void fireman_talk::onEnter() {
    engine::Sprite::onEnter();
    listenAsTalkingCharacter(this, lwfNode, kRole);
}

void fireman_talk::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}

fireman_talk::~fireman_talk() { engine::log("fireman_talk::~fireman_talk()"); }
