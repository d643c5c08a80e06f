#include "parents/apps_layer.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/ui/menu.h"
#include "parents/title_busy.h"
#include "shell/Management.h"
#include "shell/scene_pattern.h"

namespace {
apps_layer* s_shared = nullptr;
}  // namespace

apps_layer* apps_layer::create() { return engine::createAutoreleased<apps_layer>(); }

apps_layer* apps_layer::sharedapps_layer() { return s_shared; }

bool apps_layer::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    visibleSize = engine::Director::getInstance()->getVisibleSize();

    const char* picture = "img/index/fire_index_apps.png";
    auto* item = engine::MenuItemImage::create(picture, picture, [this](engine::Ref* s) { callBackopen(s); });
    menu = engine::Menu::createWithItem(item);
    if (menu) {
        // Mirrors the title's parents button on the other side.
        menu->setPosition(visibleSize.width / 2 + 430, visibleSize.height - 80);
        addChild(menu, 30);
    }
    return true;
}

void apps_layer::callBackopen(engine::Ref*) {
    if (anyLiveTitleBusy()) return;
    Management* m = Management::sharedManagement();
    m->sendAnalysisEvent(204);
    engine::Audio::get().playEffect("snd/sfx/pop_small.wav");
    m->openmoreAppsAndroid();
}

void apps_layer::onExit() {
    if (s_shared == this) s_shared = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
    menu = nullptr;
}

apps_layer::~apps_layer() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("apps_layer::~apps_layer()");
}
