#pragma once
// Every kind of action the game runs on its nodes: instant ones (call, show,
// hide, remove self, place), interval ones (delay, move, jump, scale, rotate,
// fade) and the composites (sequence, spawn, repeat, repeat forever).
//
// Timing is in whole frames. An interval action of d seconds lasts
// framesFor(d) frames and after its k-th step stands at t = k / frames.
// A sequence lays its children on a timeline of frames: an interval child
// takes the frames right after the child before it ended, an instant child
// takes none and runs in the very frame the child before it ended (a leading
// one on the first step). So Sequence{DelayTime(1), CallFunc} calls on the
// 60th step, and Sequence{CallFunc, DelayTime(1)} lasts 60 steps.
//
// create(), clone() and reverse() return autoreleased actions; reverse() is
// null where an action cannot be undone.
//
// Interval actions read the node (position, scale, angle, opacity) when they
// start: when handed to the node, or, inside a composite, in the frame the
// child before them ended.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/action/action.h"

namespace engine {

// --- instant actions --------------------------------------------------------

// Calls a function once. The function may remove the node and stop this very
// action: nothing of the action is touched after it returns.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void perform() override;
    CallFunc* clone() const override;
    // A call undone is the same call.
    CallFunc* reverse() const override { return clone(); }

private:
    std::function<void()> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void perform() override;
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void perform() override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

// Removes the node from its parent with clean-up: its actions stop and,
// unless someone else holds it, it is released.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void perform() override;
    RemoveSelf* clone() const override { return create(); }
};

class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    bool init(Vec2 position);
    void perform() override;
    Place* clone() const override { return create(position_); }

private:
    Vec2 position_;
};

// --- interval actions -------------------------------------------------------

// Base of the interval actions that change the node: begin() reads the
// node's state at the start, apply(t) sets it.
class Tween : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) final;

protected:
    virtual void begin() = 0;
    virtual void apply(float t) = 0;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }
    void update(float) override {}
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
};

// Moves by a distance. Moves stack: each step adds the change since the
// previous step to wherever the node is now, so two moves on one node add up
// and a move started mid-way starts from where the node is.
class MoveBy : public Tween {
public:
    static MoveBy* create(float seconds, Vec2 delta);
    bool init(float seconds, Vec2 delta);
    MoveBy* clone() const override { return create(duration_, delta_); }
    MoveBy* reverse() const override { return create(duration_, Vec2() - delta_); }

protected:
    void begin() override;
    void apply(float t) override;
    // The position at progress t on the path from start_ to end_ (both
    // shifted along when something else moved the node).
    virtual Vec2 pathAt(float t) const;
    // Called by begin() once start_ is known.
    virtual void planFromStart() { end_ = start_ + delta_; }

    Vec2 delta_;
    Vec2 start_;
    Vec2 end_;
    Vec2 previous_;
};

// Moves to a point; the distance is measured from where the node is when the
// move starts. Stacks like MoveBy.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, Vec2 position);
    bool init(float seconds, Vec2 position);
    MoveTo* clone() const override { return create(duration_, position_); }
    MoveTo* reverse() const override { return nullptr; }

protected:
    void planFromStart() override {
        delta_ = position_ - start_;
        end_ = position_;
    }

private:
    Vec2 position_;
};

// Jumps along a distance in `jumps` arcs of `height`. Stacks like MoveBy.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float seconds, Vec2 delta, float height, int jumps);
    bool init(float seconds, Vec2 delta, float height, int jumps);
    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
    JumpBy* reverse() const override { return create(duration_, Vec2() - delta_, height_, jumps_); }

protected:
    Vec2 pathAt(float t) const override;

    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, Vec2 position, float height, int jumps);
    bool init(float seconds, Vec2 position, float height, int jumps);
    JumpTo* clone() const override { return create(duration_, position_, height_, jumps_); }
    JumpTo* reverse() const override { return nullptr; }

protected:
    void planFromStart() override {
        delta_ = position_ - start_;
        end_ = position_;
    }

private:
    Vec2 position_;
};

class ScaleTo : public Tween {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float sx, float sy);
    bool init(float seconds, float sx, float sy);
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }

protected:
    void begin() override;
    void apply(float t) override;

    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float scale);
    static ScaleBy* create(float seconds, float sx, float sy);
    bool init(float seconds, float sx, float sy);
    ScaleBy* clone() const override { return create(duration_, byX_, byY_); }
    ScaleBy* reverse() const override;

protected:
    void begin() override;

private:
    float byX_ = 1, byY_ = 1;
};

// Turns to an angle the short way round and ends on exactly that angle.
class RotateTo : public Tween {
public:
    static RotateTo* create(float seconds, float degrees);
    bool init(float seconds, float degrees);
    RotateTo* clone() const override { return create(duration_, angle_); }

protected:
    void begin() override;
    void apply(float t) override;

private:
    float angle_ = 0;
    float start_ = 0;
    float turn_ = 0;
};

class RotateBy : public Tween {
public:
    static RotateBy* create(float seconds, float degrees);
    bool init(float seconds, float degrees);
    RotateBy* clone() const override { return create(duration_, angle_); }
    RotateBy* reverse() const override { return create(duration_, -angle_); }

protected:
    void begin() override;
    void apply(float t) override;

private:
    float angle_ = 0;
    float start_ = 0;
};

class FadeTo : public Tween {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    bool init(float seconds, uint8_t opacity);
    FadeTo* clone() const override { return create(duration_, to_); }

protected:
    void begin() override;
    void apply(float t) override;

    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    FadeIn* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    FadeOut* clone() const override { return create(duration_); }
    FadeTo* reverse() const override;
};

// --- composites -------------------------------------------------------------

// Base of the actions that hold and step other actions. A composite stops
// stepping its children in the middle of a frame when a child stopped it or
// took its node off the stage; the rest runs when (if) the node comes back.
class CompositeAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    // Call before stepping children; halted() then tells whether a child
    // stopped this action or took its node off the stage.
    void beginFrame();
    bool halted() const;
    // Sets the length to exactly this many frames (the seconds follow).
    void adoptFrames(int frames);
    bool stopped_ = false;

private:
    Node* frameTarget_ = nullptr;
    bool targetWasRunning_ = false;
};

// Children one after another (see the timeline at the top of this file).
class Sequence : public CompositeAction {
public:
    // Null entries are skipped; an empty sequence is done on its first step.
    static Sequence* create(std::initializer_list<Action*> actions);
    static Sequence* create(const std::vector<Action*>& actions);
    bool init(const std::vector<Action*>& actions);
    void startWithTarget(Node* target) override;
    void step() override;
    bool isDone() const override { return current_ >= actions_.size(); }
    void stop() override;
    // Drives the children by progress, for easing wrappers.
    void update(float t) override;
    Sequence* clone() const override;
    // The reversed children in reverse order; null if one cannot reverse.
    Sequence* reverse() const override;
    const std::vector<Action*>& getActions() const { return actions_; }
    ~Sequence() override;

private:
    // Stops the current child and starts the next, so that it reads the node
    // as this child left it.
    void advance();

    std::vector<Action*> actions_;  // retained
    std::vector<int> begins_;       // the frame each child starts after
    size_t current_ = 0;
};

// Children together, stepped every frame; it lasts as long as the longest.
class Spawn : public CompositeAction {
public:
    static Spawn* create(std::initializer_list<Action*> actions);
    static Spawn* create(const std::vector<Action*>& actions);
    bool init(const std::vector<Action*>& actions);
    void startWithTarget(Node* target) override;
    void step() override;
    bool isDone() const override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    const std::vector<Action*>& getActions() const { return actions_; }
    ~Spawn() override;

private:
    std::vector<Action*> actions_;  // retained
    std::vector<bool> done_;
};

// Runs an action `times` times; each run after the first starts counting in
// the frame after the previous run ended. An action of no frames runs all its
// times in one frame.
class Repeat : public CompositeAction {
public:
    static Repeat* create(Action* action, unsigned times);
    bool init(Action* action, unsigned times);
    void startWithTarget(Node* target) override;
    void step() override;
    bool isDone() const override { return count_ >= times_; }
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    Action* getInnerAction() const { return inner_; }
    unsigned getTimes() const { return times_; }
    ~Repeat() override;

private:
    // Ends the current run and starts the next, if any.
    void nextRun();

    Action* inner_ = nullptr;  // retained
    unsigned times_ = 0;
    unsigned count_ = 0;
};

// Runs an action again and again until stopped; each run starts in the frame
// after the previous one ended, so an action of no frames runs once a frame.
class RepeatForever : public CompositeAction {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step() override;
    bool isDone() const override { return false; }
    void stop() override;
    void update(float) override {}
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_; }
    ~RepeatForever() override;

private:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace engine
