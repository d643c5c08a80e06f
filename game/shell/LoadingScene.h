#pragma once
// The scene change every screen goes through.
//
// A caller replaces the running scene, at once and without a transition, with
// LoadingScene<T>::scene(): an empty scene. The old scene leaves, cleans up
// and is released first; when the loading layer has entered, it builds T's
// scene and fades into it through black over 1 s. So at no time do the old
// screen and the new one live together.
//
// Screens move on with changeScene<T>(), which does both steps.
//
// T needs a static T::createScene() that returns a new scene, or null when
// its layer could not be made (the loader then stays on the empty scene
// rather than fade into nothing).
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

template <typename T>
class LoadingScene : public engine::Layer {
public:
    static engine::Scene* scene() {
        engine::Scene* scene = engine::Scene::create();
        if (!scene) return nullptr;
        if (LoadingScene* layer = create()) scene->addChild(layer);
        return scene;
    }

    static LoadingScene* create() { return engine::createAutoreleased<LoadingScene>(); }

    // Public so that the engine's two-phase factory can allocate it.
    LoadingScene() = default;

    void onEnterTransitionDidFinish() override {
        engine::Layer::onEnterTransitionDidFinish();
        engine::Scene* next = T::createScene();
        if (!next) return;
        engine::TransitionFade* fade = engine::TransitionFade::create(1.0f, next, engine::Color3B(0, 0, 0));
        if (fade) engine::Director::getInstance()->replaceScene(fade);
    }
};

// How a screen moves on: replaces the running scene with LoadingScene<T>.
// When a change was already asked for in this frame (a timed step and a
// back press in the same frame), the first one asked stands and this one
// does nothing and answers false.
template <typename T>
bool changeScene() {
    engine::Director* director = engine::Director::getInstance();
    if (director->hasPendingScene()) return false;
    engine::Scene* next = LoadingScene<T>::scene();
    if (!next) return false;
    director->replaceScene(next);
    return true;
}
