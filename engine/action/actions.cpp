/*
 * Turns steps or a progress value into changes on a node, through instant calls, tweens and
 * composites that hold other actions. A tween reads the node once in begin(); after that
 * ActionInterval::step() passes the fraction done to update(), which hands it to apply().
 * Composites override step() to count whole frames child by child, while their update(t) maps
 * progress onto the same children. An action must be started before it is stepped, and starting it
 * again resets it, which is how the repeats reuse a single inner action. As a child can stop its
 * parent or free the node, composites hold references to themselves and the node while stepping
 * and look again at their state after a child has run.
 */
#include "engine/action/actions.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {

// Sums in 64 bits and caps at INT_MAX. RepeatForever reports INT_MAX frames, so a sequence of it
// plus a 60-frame delay stays at INT_MAX where a plain int sum would overflow.
int addFrames(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// The largest int times the largest unsigned still fits in a long long, so the product is exact
// before it is capped.
int mulFrames(int a, unsigned times) {
    long long product = static_cast<long long>(a) * times;
    return product > INT_MAX ? INT_MAX : static_cast<int>(product);
}

// At t == 1 the target value is returned as is, since from + (to - from) can miss it by a rounding
// error. A t outside 0..1 is not clamped and runs past the ends.
float lerp(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }

std::vector<Action*> nonNull(std::initializer_list<Action*> actions) {
    std::vector<Action*> out;
    for (Action* a : actions)
        if (a) out.push_back(a);
    return out;
}

}  // namespace

// --- instant actions --------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) { return createAutoreleased<CallFunc>(std::move(fn)); }

bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return true;
}

void CallFunc::perform() {
    // The call may stop this action and drop the last reference to it (or to
    // whatever the function object captured): run a copy that lives on the
    // stack, and touch nothing of `this` afterwards.
    std::function<void()> fn = fn_;
    // An empty function object is skipped, because calling one throws. Changes a mutable function
    // makes to its own captures are lost with the copy, so under Repeat each run begins from the
    // stored state.
    if (fn) fn();
}

CallFunc* CallFunc::clone() const { return create(fn_); }

Show* Show::create() { return createAutoreleased<Show>(); }
void Show::perform() {
    if (target_) target_->setVisible(true);
}
// The reverse is a plain Hide and does not restore an earlier state: a node that was already
// visible before Show ends up hidden.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createAutoreleased<Hide>(); }
void Hide::perform() {
    if (target_) target_->setVisible(false);
}
ActionInstant* Hide::reverse() const { return Show::create(); }

RemoveSelf* RemoveSelf::create() { return createAutoreleased<RemoveSelf>(); }
void RemoveSelf::perform() {
    // A node without a parent is left as it is. The clean-up can stop this action from within the
    // call and clear target_, so code added after it must not count on target_.
    if (target_ && target_->getParent()) target_->removeFromParentAndCleanup(true);
}

Place* Place::create(Vec2 position) { return createAutoreleased<Place>(position); }
bool Place::init(Vec2 position) {
    position_ = position;
    return true;
}
void Place::perform() {
    if (target_) target_->setPosition(position_);
}

// --- interval actions -------------------------------------------------------

void Tween::startWithTarget(Node* target) {
    // The base call comes first because begin() reads the node through target_, which is set
    // there.
    ActionInterval::startWithTarget(target);
    if (target) begin();
}

void Tween::update(float t) {
    // stop() clears target_, so a late update on a stopped tween does nothing and apply() can use
    // target_ unchecked.
    if (target_) apply(t);
}

DelayTime* DelayTime::create(float seconds) { return createAutoreleased<DelayTime>(seconds); }

MoveBy* MoveBy::create(float seconds, Vec2 delta) { return createAutoreleased<MoveBy>(seconds, delta); }

bool MoveBy::init(float seconds, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(seconds);
}

void MoveBy::begin() {
    start_ = target_->getPosition();
    // With previous_ equal to start_, the first apply() sees no outside movement unless something
    // really moved the node after the start.
    previous_ = start_;
    planFromStart();
}

void MoveBy::apply(float t) {
    // Whatever moved the node since our last step (another move, the game)
    // carries our whole path along with it.
    Vec2 moved = target_->getPosition() - previous_;
    // Example in x: a move of 10 starts at 0, then the game pushes the node by 5. moved is 5,
    // start_ becomes 5 and end_ 15, so at t = 0.1 the node is put at 6.
    start_ += moved;
    end_ += moved;
    target_->setPosition(pathAt(t));
    // Read back from the node instead of reusing pathAt(t), so the next step compares against the
    // position the node really reports.
    previous_ = target_->getPosition();
}

Vec2 MoveBy::pathAt(float t) const { return t == 1.0f ? end_ : start_ + delta_ * t; }

MoveTo* MoveTo::create(float seconds, Vec2 position) { return createAutoreleased<MoveTo>(seconds, position); }

bool MoveTo::init(float seconds, Vec2 position) {
    position_ = position;
    // The zero distance is a placeholder; planFromStart() replaces delta_ at each start, once the
    // node's position is known.
    return MoveBy::init(seconds, Vec2());
}

JumpBy* JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, Vec2 delta, float height, int jumps) {
    height_ = height;
    // A negative count would make the arc fraction negative and turn the jumps downwards. With 0
    // the lift stays 0 and the action is a straight move.
    jumps_ = std::max(jumps, 0);
    return MoveBy::init(seconds, delta);
}

Vec2 JumpBy::pathAt(float t) const {
    if (t == 1.0f) return end_;
    // arc is the fraction done of the current jump, and 4 * arc * (1 - arc) is a parabola that is
    // 0 at both ends and 1 in the middle. With 2 jumps, t = 0.25 gives arc 0.5 and a lift of
    // exactly height_.
    float arc = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float lift = height_ * 4 * arc * (1 - arc);
    return start_ + Vec2(delta_.x * t, delta_.y * t + lift);
}

JumpTo* JumpTo::create(float seconds, Vec2 position, float height, int jumps) {
    return createAutoreleased<JumpTo>(seconds, position, height, jumps);
}

bool JumpTo::init(float seconds, Vec2 position, float height, int jumps) {
    position_ = position;
    return JumpBy::init(seconds, Vec2(), height, jumps);
}

ScaleTo* ScaleTo::create(float seconds, float scale) { return createAutoreleased<ScaleTo>(seconds, scale, scale); }
ScaleTo* ScaleTo::create(float seconds, float sx, float sy) { return createAutoreleased<ScaleTo>(seconds, sx, sy); }

bool ScaleTo::init(float seconds, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(seconds);
}

void ScaleTo::begin() {
    startX_ = target_->getScaleX();
    startY_ = target_->getScaleY();
}

void ScaleTo::apply(float t) {
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float seconds, float scale) { return createAutoreleased<ScaleBy>(seconds, scale, scale); }
ScaleBy* ScaleBy::create(float seconds, float sx, float sy) { return createAutoreleased<ScaleBy>(seconds, sx, sy); }

bool ScaleBy::init(float seconds, float sx, float sy) {
    byX_ = sx;
    byY_ = sy;
    // The factors stand in as end values only until begin() overwrites them with real scales.
    return ScaleTo::init(seconds, sx, sy);
}

void ScaleBy::begin() {
    // The start scales must be read before the ends are derived from them. A node at scale 2 with
    // a factor of 1.5 ends at 3; run again by Repeat, it starts from 3 and ends at 4.5.
    ScaleTo::begin();
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

ScaleBy* ScaleBy::reverse() const {
    if (byX_ == 0 || byY_ == 0) return nullptr;  // a scale to nothing has no way back
    return create(duration_, 1 / byX_, 1 / byY_);
}

RotateTo* RotateTo::create(float seconds, float degrees) { return createAutoreleased<RotateTo>(seconds, degrees); }

bool RotateTo::init(float seconds, float degrees) {
    angle_ = degrees;
    return initWithDuration(seconds);
}

void RotateTo::begin() {
    start_ = std::fmod(target_->getRotation(), 360.0f);
    // Example: from 350 to 10 the difference is -340, which becomes +20, so the node turns through
    // 370 and is then set to 10. A half turn keeps its sign, as neither correction applies to
    // exactly 180 or -180.
    turn_ = std::fmod(angle_ - start_, 360.0f);
    if (turn_ > 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void RotateTo::apply(float t) {
    // The end reads as the angle asked for, not an equal one a turn away.
    target_->setRotation(t == 1.0f ? angle_ : start_ + turn_ * t);
}

RotateBy* RotateBy::create(float seconds, float degrees) { return createAutoreleased<RotateBy>(seconds, degrees); }

bool RotateBy::init(float seconds, float degrees) {
    angle_ = degrees;
    return initWithDuration(seconds);
}

void RotateBy::begin() { start_ = target_->getRotation(); }
// The angle is not reduced, so 720 makes two full turns. Unlike MoveBy, this sets an absolute
// value from start_: a rotation made by anything else meanwhile is overwritten on the next step.
void RotateBy::apply(float t) { target_->setRotation(start_ + angle_ * t); }

FadeTo* FadeTo::create(float seconds, uint8_t opacity) { return createAutoreleased<FadeTo>(seconds, opacity); }

bool FadeTo::init(float seconds, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(seconds);
}

void FadeTo::begin() { from_ = target_->getOpacity(); }

void FadeTo::apply(float t) {
    // Eased fades may overshoot; opacity stays within its range.
    float v = std::round(lerp(from_, to_, t));
    // A fade from 0 to 255 at t = 1.1 gives about 281. Converting that to uint8_t unclamped would
    // be undefined behaviour.
    target_->setOpacity(static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)));
}

// Only the end is fixed: the fade starts from the opacity the node has at that moment, which need
// not be 0.
FadeIn* FadeIn::create(float seconds) { return createAutoreleased<FadeIn>(seconds, uint8_t{255}); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float seconds) { return createAutoreleased<FadeOut>(seconds, uint8_t{0}); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// --- composites -------------------------------------------------------------

void CompositeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A parent calls stop() on a child that has ended, which leaves the flag set. Without this
    // reset a composite restarted by Repeat would halt after its first child step.
    stopped_ = false;
}

void CompositeAction::stop() {
    stopped_ = true;
    ActionInterval::stop();
}

void CompositeAction::beginFrame() {
    frameTarget_ = target_;
    // Remembered so that a node already off the stage when the step begins does not count as taken
    // off by a child.
    targetWasRunning_ = target_ && target_->isRunning();
}

bool CompositeAction::halted() const {
    if (stopped_) return true;
    // Catches a child that restarted this composite on another node: the restart cleared stopped_,
    // but the target differs from the one the frame began with.
    if (frameTarget_ && target_ != frameTarget_) return true;
    // frameTarget_ is not retained here; the caller's RefPtr keeps it valid, so halted() belongs
    // inside a step() or update() that holds one.
    return targetWasRunning_ && !frameTarget_->isRunning();
}

void CompositeAction::adoptFrames(int frames) {
    // Exact frames; the seconds only follow them (rounding them back could
    // give one frame more or less).
    frames_ = frames;
    duration_ = static_cast<float>(frames) * kFrameSeconds;
}

// Sequence

Sequence* Sequence::create(std::initializer_list<Action*> actions) { return create(nonNull(actions)); }
Sequence* Sequence::create(const std::vector<Action*>& actions) { return createAutoreleased<Sequence>(actions); }

bool Sequence::init(const std::vector<Action*>& actions) {
    int frames = 0;
    for (Action* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        // For children of 60, 0 and 30 frames, begins_ is 0, 60, 60 and the total is 90. step()
        // does not use these offsets; update() does.
        begins_.push_back(frames);
        frames = addFrames(frames, a->frames());
    }
    adoptFrames(frames);
    return true;
}

Sequence::~Sequence() {
    for (Action* a : actions_) a->release();
}

void Sequence::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    current_ = 0;
    // Only the first child starts now. Starting the others here would make them read the node
    // before their predecessors had changed it.
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

void Sequence::stop() {
    // Only the current child is started and unfinished; earlier ones were stopped by advance().
    // After the last child has ended, current_ equals the size and none is left to stop.
    if (current_ < actions_.size()) actions_[current_]->stop();
    CompositeAction::stop();
}

void Sequence::advance() {
    actions_[current_]->stop();
    ++current_;
    // The child just ended may have stopped the sequence. Starting the next one then would hand it
    // a null target.
    if (current_ < actions_.size() && !stopped_ && target_) actions_[current_]->startWithTarget(target_);
}

void Sequence::step() {
    // A child may drop the last outside reference to the sequence or the node; these two keep both
    // valid until the loop has returned.
    RefPtr<Sequence> self(this);
    RefPtr<Node> node(target_);
    if (elapsed_ < INT_MAX) ++elapsed_;
    beginFrame();
    bool intervalStepped = false;
    while (current_ < actions_.size()) {
        Action* a = actions_[current_];
        // An interval action of no frames counts as instant too, since its isDone() is true after
        // one step.
        bool instant = a->frames() == 0;
        // One frame of interval time per step: an interval child that follows
        // one that ended this frame counts from the next.
        if (!instant && intervalStepped) return;
        a->step();
        if (!instant) intervalStepped = true;
        bool done = a->isDone();
        // Advancing comes before the halted() check, so a child that finishes and takes the node
        // off the stage is not stepped again when the node returns.
        if (done) advance();
        if (halted() || !done) return;
    }
}

void Sequence::update(float t) {
    RefPtr<Sequence> self(this);
    RefPtr<Node> node(target_);
    beginFrame();
    // Progress as a frame position: with children of 60 and 30 frames, t = 0.8 gives 72, so the
    // second child gets (72 - 60) / 30 = 0.4. current_ only moves forward, so a falling t does not
    // reopen children already passed.
    float pos = t * static_cast<float>(frames_);
    while (current_ < actions_.size()) {
        Action* a = actions_[current_];
        int begin = begins_[current_];
        int len = a->frames();
        if (pos < static_cast<float>(begin)) return;
        auto* interval = dynamic_cast<ActionInterval*>(a);
        if (len == 0 || !interval) {
            a->step();
            bool done = a->isDone();
            if (done) advance();
            if (halted() || !done) return;
            continue;
        }
        float local = (pos - static_cast<float>(begin)) / static_cast<float>(len);
        // The last child keeps whatever an easing makes of t (overshoot too).
        bool last = current_ + 1 == actions_.size();
        // The last child is not advanced past here, even at 1 or beyond, so a later t can still
        // move it. It ends when stop() reaches it.
        if (local < 1.0f || last) {
            interval->update(local);
            return;
        }
        // A large jump in t can pass over a child's end; setting its final state first lets the
        // next child start from the right place.
        interval->update(1.0f);
        advance();
        if (halted()) return;
    }
}

Sequence* Sequence::clone() const {
    std::vector<Action*> copies;
    for (Action* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<Action*> reversed;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        Action* r = (*it)->reverse();
        // One child without a reverse, such as MoveTo, makes the whole result null instead of a
        // sequence with a gap.
        if (!r) {
            log("Sequence::reverse: a child cannot be reversed");
            return nullptr;
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

// Spawn

Spawn* Spawn::create(std::initializer_list<Action*> actions) { return create(nonNull(actions)); }
Spawn* Spawn::create(const std::vector<Action*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<Action*>& actions) {
    int frames = 0;
    for (Action* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        frames = std::max(frames, a->frames());
    }
    done_.assign(actions_.size(), false);
    adoptFrames(frames);
    return true;
}

Spawn::~Spawn() {
    for (Action* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    done_.assign(actions_.size(), false);
    for (Action* a : actions_) a->startWithTarget(target);
}

// Judged by the children's flags and not by elapsed_. An empty spawn is done at once, as all_of is
// true for an empty range.
bool Spawn::isDone() const { return std::all_of(done_.begin(), done_.end(), [](bool d) { return d; }); }

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!done_[i]) actions_[i]->stop();
    // Marking everything done keeps a later step() or update() from touching children that were
    // stopped.
    done_.assign(actions_.size(), true);
    CompositeAction::stop();
}

void Spawn::step() {
    RefPtr<Spawn> self(this);
    RefPtr<Node> node(target_);
    if (elapsed_ < INT_MAX) ++elapsed_;
    beginFrame();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (done_[i]) continue;
        actions_[i]->step();
        // The end is recorded before halted() is asked, so a finished child is not stepped again.
        // Children after one that halts the frame miss that step and run one frame behind the
        // earlier ones from then on.
        if (actions_[i]->isDone()) {
            actions_[i]->stop();
            done_[i] = true;
        }
        if (halted()) return;
    }
}

void Spawn::update(float t) {
    RefPtr<Spawn> self(this);
    RefPtr<Node> node(target_);
    beginFrame();
    float pos = t * static_cast<float>(frames_);
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (done_[i]) continue;
        Action* a = actions_[i];
        int len = a->frames();
        auto* interval = dynamic_cast<ActionInterval*>(a);
        bool finished = true;
        // Testing for zero length first also keeps the division below from dividing by zero. Such
        // children run on the first update, whatever t is.
        if (len == 0 || !interval) {
            a->step();
            finished = a->isDone();
        } else if (len == frames_) {
            interval->update(t);  // the longest child keeps any overshoot
            finished = false;
        } else {
            // In a spawn of 60 frames, a 20-frame child at t = 0.25 gets 15 / 20 = 0.75; at t =
            // 0.5 it is capped at 1 and ended.
            float local = std::min(1.0f, pos / static_cast<float>(len));
            interval->update(local);
            finished = local >= 1.0f;
        }
        if (finished) {
            a->stop();
            done_[i] = true;
        }
        if (halted()) return;
    }
}

// Spawn does not override reverse(), so the null default applies and a sequence that holds a spawn
// cannot be reversed.
Spawn* Spawn::clone() const {
    std::vector<Action*> copies;
    for (Action* a : actions_) copies.push_back(a->clone());
    return create(copies);
}

// Repeat

Repeat* Repeat::create(Action* action, unsigned times) { return createAutoreleased<Repeat>(action, times); }

bool Repeat::init(Action* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return false;
    }
    inner_ = action;
    inner_->retain();
    times_ = times;
    adoptFrames(mulFrames(action->frames(), times));
    return true;
}

Repeat::~Repeat() {
    // inner_ is still null when init() refused a null action.
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    count_ = 0;
    // With 0 times the inner action is never started, and isDone() is true from the beginning.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (count_ < times_) inner_->stop();
    CompositeAction::stop();
}

void Repeat::nextRun() {
    inner_->stop();
    ++count_;
    // The same inner action is used for each run, so it has to be stopped and started anew; the
    // start resets its progress and reads the node as the last run left it.
    if (count_ < times_ && !stopped_ && target_) inner_->startWithTarget(target_);
}

void Repeat::step() {
    RefPtr<Repeat> self(this);
    RefPtr<Node> node(target_);
    if (elapsed_ < INT_MAX) ++elapsed_;
    beginFrame();
    bool intervalStepped = false;
    while (count_ < times_) {
        bool instant = inner_->frames() == 0;
        // An inner action of 2 frames repeated 3 times takes 6 steps: a run that ends on one step
        // has its successor started at once but not stepped until the next.
        if (!instant && intervalStepped) return;
        inner_->step();
        if (!instant) intervalStepped = true;
        bool done = inner_->isDone();
        if (done) nextRun();
        if (halted() || !done) return;
    }
}

void Repeat::update(float t) {
    RefPtr<Repeat> self(this);
    RefPtr<Node> node(target_);
    beginFrame();
    float pos = t * static_cast<float>(times_);
    auto* interval = dynamic_cast<ActionInterval*>(inner_);
    if (inner_->frames() == 0 || !interval) {
        // Run k, counted from 0, is due once t * times_ reaches k. With 4 times, t = 0 makes one
        // run, t = 0.5 brings the total to three, and t = 1 completes them.
        while (count_ < times_ && pos >= static_cast<float>(count_)) {
            inner_->step();
            nextRun();
            if (halted()) return;
        }
        return;
    }
    // Runs that are over by now end first, each on its final state; the last
    // run keeps whatever an easing makes of t.
    while (count_ + 1 < times_ && pos >= static_cast<float>(count_ + 1)) {
        interval->update(1.0f);
        nextRun();
        if (halted()) return;
    }
    if (count_ < times_) interval->update(pos - static_cast<float>(count_));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    Action* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = action;
    inner_->retain();
    // The largest frame count makes this the longest child of any spawn and lets the capped sums
    // above stand for "no end".
    adoptFrames(INT_MAX);
    return true;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    CompositeAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    CompositeAction::stop();
}

void RepeatForever::step() {
    RefPtr<RepeatForever> self(this);
    RefPtr<Node> node(target_);
    if (elapsed_ < INT_MAX) ++elapsed_;
    // One step of the inner action a frame, also for one of no frames, so a
    // run never loops within a frame. The next run starts as this one ends
    // and counts from the next frame.
    inner_->step();
    // If the inner step stopped this action, restarting the inner one would set it going again
    // with no parent to end it.
    if (inner_->isDone() && !stopped_ && target_) {
        inner_->stop();
        inner_->startWithTarget(target_);
    }
}

RepeatForever* RepeatForever::clone() const {
    auto* copy = dynamic_cast<ActionInterval*>(inner_->clone());
    // clone() returns a plain Action pointer, so the cast recovers the interval type; a null clone
    // gives null here.
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    // An inner action without a reverse returns null, which the cast passes through, so the result
    // is null as well.
    auto* r = dynamic_cast<ActionInterval*>(inner_->reverse());
    return r ? create(r) : nullptr;
}

}  // namespace engine
