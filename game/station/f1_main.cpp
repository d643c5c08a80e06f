#include "station/f1_main.h"

#include "engine/base/log.h"
#include "shell/scene_pattern.h"

namespace {
f1_main* s_shared = nullptr;
}  // namespace

engine::Scene* f1_main::createScene() { return sceneWith<f1_main>(); }

f1_main* f1_main::create() { return engine::createAutoreleased<f1_main>(); }

f1_main* f1_main::sharedf1_main() { return s_shared; }

bool f1_main::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    // The floor itself (props, firemen, alarm, music) is not built yet.
    return true;
}

void f1_main::onExit() {
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

f1_main::~f1_main() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("f1_main::~f1_main()");
}
