/*
 * Lays out one room with a hidden child in it. Once found, a child of kind 6 looks this layer up
 * through the shared pointer and calls find, which raises it into view. The pointer is set in init
 * and given up on leaving the stage or on destruction.
 */
#include "mission3/game_3_room_2.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission3/kids_sp.h"
#include "shell/scene_pattern.h"

namespace {
game_3_room_2* s_shared = nullptr;
}  // namespace

game_3_room_2* game_3_room_2::create() { return engine::createAutoreleased<game_3_room_2>(); }

game_3_room_2* game_3_room_2::sharedgame_3_room_2() { return s_shared; }

bool game_3_room_2::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    createBG();
    return true;
}

// The kitchen: the child hides behind the furniture.
void game_3_room_2::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    bgRoom = addPicture(this, "img/game3/game03_bg_07.png", engine::Vec2(W / 2, H / 2), 0);
    addPicture(this, "img/game3/game03_bg_08.png", engine::Vec2(W / 2, H / 2 - 50), 5);
    // At z 4 the child lies over the background at z 0 but under the picture at z 5.
    addHiddenChild(this, "img/game3/6game03_obj_kid2.png", 6,
                   {engine::Vec2(W / 2 + 200, H / 2 + 60), engine::Vec2(W / 2 - 240, H / 2 + 30),
                    engine::Vec2(W / 2 + 220, H / 2 + 40)},
                   4);
}

void game_3_room_2::find(kids_sp* kid) {
    // Z 11 brings the child out above the picture at z 5 that covered it.
    reorderChild(kid, 11);
    kid->setPositionY(560);
}

void game_3_room_2::onExit() {
    // Another room may have taken the pointer in its own init since; the check leaves that one
    // registered.
    if (s_shared == this) s_shared = nullptr;
    stopAllActions();
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

game_3_room_2::~game_3_room_2() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_3_room_2::~game_3_room_2()");
}
