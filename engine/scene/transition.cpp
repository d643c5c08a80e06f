/*
 * Plays a fade as a scene of its own that holds a reference to both the incoming and the outgoing
 * scene. start() takes the outgoing one, onEnter() puts the incoming one on the stage and asks for
 * updates, and update() counts frames until finish() hands over through the Director. Both
 * finish() and cleanup() let the outgoing scene go through dropOutgoing(), which acts once.
 */
#include "engine/scene/transition.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    if (!t->initFade(duration, scene, color)) {
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

bool TransitionFade::initFade(float duration, Scene* scene, const Color3B& color) {
    if (!scene || !Scene::init()) return false;
    in_ = scene;
    in_->retain();
    color_ = color;
    // At least one frame, because progress() divides by this: a duration of 0 gives 1.
    frames_ = std::max(1, framesFor(duration));
    return true;
}

TransitionFade::~TransitionFade() {
    if (in_) in_->release();
    if (out_) out_->release();
}

void TransitionFade::start(Scene* outgoing) {
    out_ = outgoing;
    if (out_) {
        out_->retain();
        out_->onExitTransitionDidStart();
    }
}

float TransitionFade::progress() const { return std::min(1.0f, static_cast<float>(elapsed_) / frames_); }

float TransitionFade::coverAlpha() const {
    float p = progress();
    // With 60 frames, frame 15 gives p = 0.25 and alpha 0.5, frame 30 gives 1, frame 45 gives 0.5
    // again.
    return p < 0.5f ? p * 2 : (1 - p) * 2;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    // The incoming scene is on the stage from the first frame of the fade.
    in_->onEnter();
    scheduleUpdate();
}

void TransitionFade::update(float) {
    if (finished_) return;
    ++elapsed_;
    if (elapsed_ >= frames_) finish();
}

void TransitionFade::dropOutgoing() {
    if (!out_) return;
    Scene* out = out_;
    // Cleared before the calls below, so a nested or later dropOutgoing() finds nothing to release
    // twice.
    out_ = nullptr;
    if (out->isRunning()) out->onExit();
    out->cleanup();
    out->release();
}

void TransitionFade::finish() {
    finished_ = true;
    unscheduleUpdate();
    dropOutgoing();
    Director* d = Director::getInstance();
    // Hand the stage to the incoming scene; this transition is released by it.
    Scene* in = in_;
    // No member is touched after this call, since the transition may be gone when it returns.
    d->finishTransition(this, in);
    in->onEnterTransitionDidFinish();
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    // Purged mid-fade: the scenes it holds leave with it.
    dropOutgoing();
    if (!finished_ && in_ && in_->isRunning()) {
        in_->onExit();
        in_->cleanup();
    }
}

}  // namespace engine
