/*
 * Wraps an interval action and feeds it a reshaped progress value. Each update passes t through
 * the subclass's ease curve and hands the result to the inner action, while start and stop go to
 * both. A successful initWithAction must come before these calls, since they use the inner action
 * unchecked. The wrapper holds a reference to it until destruction.
 */
#include "engine/action/easing.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

namespace easing {

float bounceOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float k = 7.5625f;
    float v;
    if (t < 1 / 2.75f) {
        // k is 2.75 squared, so this arc reaches 1 at t = 1 / 2.75. Later arcs subtract their
        // midpoint and add their lowest height: t = 0.5 becomes about -0.045, giving 0.0156 + 0.75
        // = 0.766.
        v = k * t * t;
    } else if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        v = k * t * t + 0.75f;
    } else if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        v = k * t * t + 0.9375f;
    } else {
        t -= 2.625f / 2.75f;
        v = k * t * t + 0.984375f;
    }
    // Each arc lands on 1 at its edges; rounding must not lift it past.
    return std::min(v, 1.0f);
}

float backOut(float t) {
    constexpr float s = 1.70158f;
    if (t == 1) return 1;
    t -= 1;
    // At t = 0.5 this gives about 1.088, so the inner action must accept progress above 1.
    return t * t * ((s + 1) * t + s) + 1;
}

float in(float t, float rate) { return t == 1 ? 1 : std::pow(t, rate); }

float out(float t, float rate) {
    // A rate of 0 has no reciprocal, so the curve falls back to linear.
    if (t == 1 || rate == 0) return t == 1 ? 1 : t;
    return std::pow(t, 1 / rate);
}

}  // namespace easing

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: no action to ease");
        return false;
    }
    if (!initWithDuration(action->getDuration())) return false;
    frames_ = action->frames();  // exactly as long as what it wraps
    inner_ = action;
    inner_->retain();
    return true;
}

ActionEase::~ActionEase() {
    // Null when init failed before the retain, so there is nothing to give back.
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

// A null result is refused by initWithAction when the clone is created.
ActionInterval* ActionEase::cloneInner() const { return dynamic_cast<ActionInterval*>(inner_->clone()); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return createAutoreleased<EaseBounceOut>(action); }
EaseBounceOut* EaseBounceOut::clone() const { return create(cloneInner()); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createAutoreleased<EaseBackOut>(action); }
EaseBackOut* EaseBackOut::clone() const { return create(cloneInner()); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) { return createAutoreleased<EaseIn>(action, rate); }
bool EaseIn::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}
EaseIn* EaseIn::clone() const { return create(cloneInner(), rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) { return createAutoreleased<EaseOut>(action, rate); }
bool EaseOut::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return initWithAction(action);
}
EaseOut* EaseOut::clone() const { return create(cloneInner(), rate_); }

}  // namespace engine
