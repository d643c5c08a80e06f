#pragma once
// The director runs the frame loop and owns the running scene.
//
// One frame, in this order: deliver the input that arrived since the last
// frame; tick the scheduler (timers, updates, actions, movies); carry out a
// pending scene replacement; drain the autorelease pool; draw.
#include <functional>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;
class InputQueue;
class Renderer;

enum class ResolutionPolicy { FixedHeight };

// The rendering view: the window (or the headless frame) the game draws in.
class View {
public:
    explicit View(const char* title, Size frameSize) : title_(title), frameSize_(frameSize) {}
    const char* title() const { return title_; }
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size s) { frameSize_ = s; }

private:
    const char* title_;
    Size frameSize_;
};

class Director {
public:
    static Director* getInstance();
    // Null once purged (or before first use): destructors that run late ask this.
    static Director* getInstanceIfAlive();
    // Tears everything down: tests and front ends start each run afresh.
    static void purge();

    // --- view and resolution -------------------------------------------
    View* getOpenGLView() const { return view_; }
    void setOpenGLView(View* view);
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
    // Visible size under the fixed-height policy: (h * aspect, h).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {}; }
    // Window size equals the visible size under the fixed-height policy.
    Size getWinSize() const { return getVisibleSize(); }
    void setProjection2D() {}
    void setDisplayStats(bool) {}
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // Converts a point in window pixels (origin top-left) to design points.
    Vec2 convertToGL(Vec2 windowPixels) const;

    // --- scenes ---------------------------------------------------------
    void runWithScene(Scene* scene);
    // Carried out at the next frame's replacement step; the last request
    // before then wins.
    void replaceScene(Scene* scene);
    // A replacement has been asked for and not yet carried out.
    bool hasPendingScene() const { return next_ != nullptr; }
    Scene* getRunningScene() const { return running_; }
    // True while a transition is the running scene: input is dropped.
    bool isInTransition() const;
    void end();
    bool hasEnded() const { return ended_; }
    void setEndCallback(std::function<void()> cb) { onEnd_ = std::move(cb); }

    // --- the frame loop ---------------------------------------------------
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // One step of the frame loop. While the loop is stopped only input is
    // delivered.
    void frame();
    // Frames ticked since the loop first ran (not counting stopped time).
    long long ticks() const { return ticks_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return dispatcher_; }
    InputQueue* getInputQueue() const { return input_; }
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

private:
    friend class TransitionFade;
    Director();
    ~Director();
    void setNextScene();
    // The fade is over: the incoming scene becomes the running scene.
    void finishTransition(Scene* transition, Scene* incoming);

    View* view_ = nullptr;
    Size designSize_{1024, 768};
    double interval_ = 1.0 / 60;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    bool ended_ = false;
    bool animating_ = true;
    long long ticks_ = 0;
    std::function<void()> onEnd_;

    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    EventDispatcher* dispatcher_ = nullptr;
    InputQueue* input_ = nullptr;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
