#pragma once
// Easing wrappers: an interval action run on a bent clock. The wrapper lasts
// as many frames as the action it wraps and hands it ease(t) for t.
#include "engine/action/action.h"

namespace engine {

// The curves themselves, 0 -> 0 and 1 -> 1.
namespace easing {
// Four falling arcs, each landing on 1; never above 1.
float bounceOut(float t);
// Runs past 1 and comes back; overshoot constant 1.70158.
float backOut(float t);
// t to the power rate.
float in(float t, float rate);
// t to the power 1 / rate.
float out(float t, float rate);
}  // namespace easing

class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }
    ~ActionEase() override;

protected:
    virtual float ease(float t) const = 0;
    // The inner action's clone, as an interval action (null if it is none).
    ActionInterval* cloneInner() const;

    ActionInterval* inner_ = nullptr;  // retained
};

// Drops onto the target and bounces on it; ends exactly there.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBounceOut* clone() const override;

protected:
    float ease(float t) const override { return easing::bounceOut(t); }
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBackOut* clone() const override;

protected:
    float ease(float t) const override { return easing::backOut(t); }
};

class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    EaseIn* clone() const override;

protected:
    float ease(float t) const override { return easing::in(t, rate_); }

private:
    float rate_ = 1;
};

class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);
    EaseOut* clone() const override;

protected:
    float ease(float t) const override { return easing::out(t, rate_); }

private:
    float rate_ = 1;
};

}  // namespace engine
