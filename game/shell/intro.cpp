/*
 * Shows the brand logo, plays its voice and then replaces itself with a loading scene that leads
 * to one of two titles. init does the building and queues both timed steps, so no input or outside
 * call is needed to move on. The stored flag is read when the last step runs, not when the scene
 * is built.
 */
#include "shell/intro.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/layer_color.h"
#include "engine/movie/movie.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "shell/LoadingScene.h"
#include "shell/index_page.h"
#include "shell/index_xmas.h"
#include "shell/scene_pattern.h"

engine::Scene* intro::createScene() { return sceneWith<intro>(); }

intro* intro::create() { return engine::createAutoreleased<intro>(); }

bool intro::init() {
    if (!engine::Layer::init()) return false;
    // Must come before createBG, which sizes the white layer and places the movie from it.
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();
    createBG();
    // Both delays count from the start of the fade that brings this scene in.
    runAfter(this, 3.5f, [this] { gotoNext(); });
    runAfter(this, 1.0f, [this] { saytxt(); });
    return true;
}

void intro::createBG() {
    if (auto* white = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visibleSize_.width,
                                                 visibleSize_.height))
        addChild(white, 0);
    logoMovie_ = engine::Movie::create("lwf/fire_logo_mivo/fire_logo_mivo.lwf");
    // If the movie cannot be made, the white layer stays and the timed steps still run.
    if (logoMovie_) {
        logoMovie_->setPosition(visibleSize_.width / 2 - 700, 768);
        addChild(logoMovie_, 1);
    }
}

void intro::gotoNext() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Settings::get().getBool("xmas"))
        director->replaceScene(LoadingScene<index_xmas>::scene());
    else
        director->replaceScene(LoadingScene<index_page>::scene());
}

void intro::saytxt() { engine::Audio::get().playEffect("snd/voice/brand.mp3"); }

void intro::onExit() {
    logoMovie_ = nullptr;
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

intro::~intro() { engine::log("intro::~intro()"); }
