#include "mission3/game_3_main.h"

#include "engine/base/log.h"
#include "shell/scene_pattern.h"

namespace {
game_3_main* s_shared = nullptr;
}  // namespace

engine::Scene* game_3_main::createScene() { return sceneWith<game_3_main>(); }

game_3_main* game_3_main::create() { return engine::createAutoreleased<game_3_main>(); }

game_3_main* game_3_main::sharedgame_3_main() { return s_shared; }

bool game_3_main::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    return true;
}

void game_3_main::stopGame() {
    unscheduleUpdate();
    stopAllActions();
    unscheduleAllCallbacks();
}

void game_3_main::onExit() {
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

game_3_main::~game_3_main() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_3_main::~game_3_main()");
}
