#include "station/game_op_1.h"

#include "engine/base/log.h"
#include "shell/scene_pattern.h"

namespace {
game_op_1* s_shared = nullptr;
}  // namespace

engine::Scene* game_op_1::createScene() { return sceneWith<game_op_1>(); }

game_op_1* game_op_1::create() { return engine::createAutoreleased<game_op_1>(); }

game_op_1* game_op_1::sharedgame_op_1() { return s_shared; }

bool game_op_1::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    return true;
}

void game_op_1::onExit() {
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

game_op_1::~game_op_1() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_op_1::~game_op_1()");
}
