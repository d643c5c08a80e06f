/*
 * Puts a single button on the title that opens the more-apps page. A press first asks whether a
 * title is busy and, if not, is reported, heard and passed on to Management. The live layer is
 * published through a shared pointer from init until it leaves the stage or is destroyed.
 */
#include "parents/apps_layer.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "parents/title_busy.h"
#include "shell/Management.h"
#include "shell/image_button.h"
#include "shell/scene_pattern.h"

namespace {
apps_layer* s_shared = nullptr;
}  // namespace

apps_layer* apps_layer::create() { return engine::createAutoreleased<apps_layer>(); }

apps_layer* apps_layer::sharedapps_layer() { return s_shared; }

bool apps_layer::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Mirrors the title's parents button on the other side.
    addImageButton(this, "img/index/fire_index_apps.png",
                   engine::Vec2(visible.width / 2 + 430, visible.height - 80), 30,
                   [this](engine::Ref* s) { callBackopen(s); });
    return true;
}

void apps_layer::callBackopen(engine::Ref*) {
    // Checked before anything else, so an ignored press sends no analysis event and makes no
    // sound.
    if (anyLiveTitleBusy()) return;
    Management* m = Management::sharedManagement();
    m->sendAnalysisEvent(204);
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    m->openmoreAppsAndroid();
}

void apps_layer::onExit() {
    // Clears the pointer only if it is still this layer's, so a newer layer that has run init
    // stays reachable.
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

apps_layer::~apps_layer() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("apps_layer::~apps_layer()");
}
