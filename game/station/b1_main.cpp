#include "station/b1_main.h"

#include "engine/base/log.h"
#include "shell/scene_pattern.h"

namespace {
b1_main* s_shared = nullptr;
}  // namespace

engine::Scene* b1_main::createScene() { return sceneWith<b1_main>(); }

b1_main* b1_main::create() { return engine::createAutoreleased<b1_main>(); }

b1_main* b1_main::sharedb1_main() { return s_shared; }

bool b1_main::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    // The floor itself (props, firemen, alarm, music) is not built yet.
    return true;
}

void b1_main::playAniDoor(door*, int) {
    // The door steps come with the floor.
}

void b1_main::onExit() {
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

b1_main::~b1_main() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("b1_main::~b1_main()");
}
