#include "engine/scene/director.h"

#include "engine/action/action.h"
#include "engine/graphics/renderer.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transition.h"

namespace engine {

namespace {
Director* g_director = nullptr;
}

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director* Director::getInstanceIfAlive() { return g_director; }

void Director::purge() {
    if (!g_director) {
        AutoreleasePool::drain();
        return;
    }
    Director* d = g_director;
    // Take the scenes off the stage first, while the director still answers
    // the nodes' clean-up.
    if (d->next_) {
        d->next_->release();
        d->next_ = nullptr;
    }
    if (d->running_) {
        Scene* s = d->running_;
        d->running_ = nullptr;
        if (s->isRunning()) s->onExit();
        s->cleanup();
        s->release();
    }
    AutoreleasePool::drain();
    // Actions hold their nodes: a node never put on the stage (or taken off
    // without clean-up) is let go here, while the director still answers
    // its destructor.
    d->actionManager_->removeAllActions();
    AutoreleasePool::drain();
    delete d;
    g_director = nullptr;
    AutoreleasePool::drain();
}

Director::Director()
    : scheduler_(new Scheduler()),
      actionManager_(new ActionManager()),
      dispatcher_(new EventDispatcher()),
      input_(new InputQueue()) {}

Director::~Director() {
    // Pending input holds touches; listeners and actions hold nodes.
    delete input_;
    delete dispatcher_;
    delete actionManager_;
    delete scheduler_;
}

void Director::setOpenGLView(View* view) { view_ = view; }

void Director::setDesignResolutionSize(float w, float h, ResolutionPolicy) { designSize_ = Size(w, h); }

Size Director::getVisibleSize() const {
    Size frame = view_ ? view_->frameSize() : designSize_;
    if (frame.height <= 0) return designSize_;
    float h = designSize_.height;
    return Size(h * frame.width / frame.height, h);
}

Vec2 Director::convertToGL(Vec2 px) const {
    Size frame = view_ ? view_->frameSize() : designSize_;
    if (frame.height <= 0) return px;
    float k = designSize_.height / frame.height;
    return Vec2(px.x * k, (frame.height - px.y) * k);
}

void Director::runWithScene(Scene* scene) {
    if (!scene || running_) return;
    scene->retain();
    running_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    if (scene == next_) return;
    scene->retain();
    // The last request wins; the superseded scene never enters.
    if (next_) next_->release();
    next_ = scene;
}

bool Director::isInTransition() const { return dynamic_cast<TransitionFade*>(running_) != nullptr; }

void Director::end() {
    if (ended_) return;
    ended_ = true;
    if (onEnd_) onEnd_();
}

void Director::stopAnimation() { animating_ = false; }
void Director::startAnimation() { animating_ = true; }

// A request made while this runs (the loading scene's own, from its
// end-of-enter step) lands in next_ again and waits for the next frame.
void Director::setNextScene() {
    Scene* next = next_;
    next_ = nullptr;
    Scene* old = running_;
    auto* fade = dynamic_cast<TransitionFade*>(next);
    if (fade) {
        // A fade cut short by this one stands still as the outgoing picture:
        // left running it would finish by itself and hand the stage to its
        // own incoming scene in the middle of ours. It leaves, with both its
        // scenes, when this fade ends.
        if (auto* cut = dynamic_cast<TransitionFade*>(old)) cut->unscheduleUpdate();
        // The transition takes the outgoing scene over; it leaves at the end.
        running_ = next;
        fade->start(old);
        if (old) old->release();
        next->onEnter();
    } else {
        if (old) {
            old->onExitTransitionDidStart();
            old->onExit();
            old->cleanup();
            running_ = nullptr;
            old->release();
        }
        running_ = next;
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::finishTransition(Scene* transition, Scene* incoming) {
    incoming->retain();
    running_ = incoming;
    transition->onExit();
    transition->release();
}

void Director::frame() {
    bool ticking = animating_;
    if (ticking) scheduler_->beginFrame();
    input_->deliver(*dispatcher_, isInTransition());
    if (!ticking) return;
    ++ticks_;
    scheduler_->tick();
    if (next_) setNextScene();
    AutoreleasePool::drain();
    if (renderer_ && running_) renderer_->drawFrame(running_);
}

}  // namespace engine
