#pragma once
// What every scene class of the game does the same way: make its scene,
// run a call after a delay, and clean up when its layer leaves the stage.
//
//   engine::Scene* f1_main::createScene() { return sceneWith<f1_main>(); }
//   f1_main* f1_main::create() { return engine::createAutoreleased<f1_main>(); }
//   void f1_main::onExit() {
//       s_shared = nullptr;            // the class's own steps first
//       engine::Layer::onExit();
//       leaveStageCleanup(this);
//   }
#include <functional>

#include "engine/scene/scene.h"

namespace engine {
class CallFunc;
}  // namespace engine

// A new scene holding one new layer of class T as its only child. When the
// layer could not be made, the scene is not made either: null.
template <typename T>
engine::Scene* sceneWith() {
    T* layer = T::create();
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(layer);
    return scene;
}

// Runs `call` on the node `seconds` from now, as an action of the node: it
// does not run if the node leaves the stage first, nor when it falls due in
// the frame a change of scene was asked for (a back press and a voice due in
// the same frame: the screen is already leaving). The action holds the node
// while the call runs, so the call may free it.
void runAfter(engine::Node* node, float seconds, std::function<void()> call);

// The call step of such a sequence, for sequences that chain several waits
// and calls: it stands down while a change of scene is pending.
engine::CallFunc* unlessLeaving(std::function<void()> call);

// The common end of a scene's leave-stage clean-up, after the class's own
// steps: stop its timed callbacks, remove its children (stopping theirs) and
// let the texture cache drop what nothing uses any more, so the next scene
// loads into the room this one left.
void leaveStageCleanup(engine::Node* layer);
