#include "station/f2_main.h"

#include "engine/base/log.h"
#include "shell/scene_pattern.h"

namespace {
f2_main* s_shared = nullptr;
}  // namespace

engine::Scene* f2_main::createScene() { return sceneWith<f2_main>(); }

f2_main* f2_main::create() { return engine::createAutoreleased<f2_main>(); }

f2_main* f2_main::sharedf2_main() { return s_shared; }

bool f2_main::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    // The floor itself (props, firemen, alarm, music) is not built yet.
    return true;
}

void f2_main::hideSiren() {
    // The alarm comes with the floor.
}

void f2_main::onExit() {
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

f2_main::~f2_main() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("f2_main::~f2_main()");
}
