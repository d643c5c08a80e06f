/*
 * Opens with a logo movie and a sound, then passes through a loading scene to intro. init reports
 * the start, builds the picture and queues the two steps that drive the rest. The movie belongs to
 * the scene graph; the class keeps a plain pointer and clears it on exit.
 */
#include "shell/logo.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/layer_color.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/intro.h"
#include "shell/scene_pattern.h"

engine::Scene* logo::createScene() { return sceneWith<logo>(); }

logo* logo::create() { return engine::createAutoreleased<logo>(); }

bool logo::init() {
    if (!engine::Layer::init()) return false;
    // On every launch but the first, this creates the bridge.
    Management::sharedManagement()->sendAnalysisEventAndroidStart();
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    createBG();
    runAfter(this, 3.5f, [this] { gotoNext(); });
    // Queued second but due first: the sound comes 3.3 s before the change of scene.
    runAfter(this, 0.2f, [this] { sayTxt(); });
    return true;
}

void logo::createBG() {
    if (auto* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visibleSize_.width,
                                                 visibleSize_.height))
        addChild(white, 0);
    // The movie draws rightward and downward from its node: its top edge is
    // the top of the screen.
    logoMovie_ = engine::Movie::create("lwf/tessaloon_logo_line/tessaloon_logo_line.lwf");
    if (logoMovie_) {
        // At a visible width of 1280 this gives x = 640 - 700 = -60, so the node itself lies left
        // of the screen.
        logoMovie_->setPosition(visibleSize_.width / 2 - 700, 768);
        addChild(logoMovie_, 1);
    }
}

void logo::gotoNext() { engine::Director::getInstance()->replaceScene(LoadingScene<intro>::scene()); }

void logo::sayTxt() { engine::Audio::get().playEffect("snd/logo.mp3"); }

void logo::onExit() {
    logoMovie_ = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

logo::~logo() { engine::log("logo::~logo()"); }
