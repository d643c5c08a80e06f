/*
 * Builds a furnished room with one hidden child and offers the live instance through s_shared.
 * init publishes the pointer and then lays the room out; find lifts the discovered child above the
 * furniture, and onExit withdraws the pointer before the layer is taken down.
 */
#include "mission3/game_3_room_1.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission3/kids_sp.h"
#include "shell/scene_pattern.h"

namespace {
game_3_room_1* s_shared = nullptr;
}  // namespace

game_3_room_1* game_3_room_1::create() { return engine::createAutoreleased<game_3_room_1>(); }

game_3_room_1* game_3_room_1::sharedgame_3_room_1() { return s_shared; }

bool game_3_room_1::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    createBG();
    return true;
}

// The bedroom: the child hides behind the bed, the stand or the mirror.
void game_3_room_1::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    // The background lies at 0 and the furniture at 5, which leaves level 4 for a child that is
    // hidden but still in front of the wall.
    bgRoom = addPicture(this, "img/game3/game03_bg_05.png", engine::Vec2(W / 2, H / 2), 0);
    addPicture(this, "img/game3/game03_obj_bed.png", engine::Vec2(W / 2, H / 2), 5);
    addPicture(this, "img/game3/game03_obj_stand.png", engine::Vec2(W / 2 - 350, H / 2 + 50), 5);
    addPicture(this, "img/game3/game03_obj_mirror.png", engine::Vec2(W / 2 + 350, H / 2 + 80), 5);
    addHiddenChild(this, "img/game3/6game03_obj_kid1.png", 5,
                   {engine::Vec2(W / 2 + 420, H / 2 + 30), engine::Vec2(W / 2 - 420, H / 2 + 30),
                    engine::Vec2(W / 2 - 300, H / 2 + 30)},
                   4);
}

// Any level above the furniture's 5 would bring the child out; the kid has to be a child of this
// layer.
void game_3_room_1::find(kids_sp* kid) { reorderChild(kid, 11); }

void game_3_room_1::onExit() {
    // The check keeps a room that leaves late from clearing the pointer of a newer one.
    if (s_shared == this) s_shared = nullptr;
    stopAllActions();
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

game_3_room_1::~game_3_room_1() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_3_room_1::~game_3_room_1()");
}
