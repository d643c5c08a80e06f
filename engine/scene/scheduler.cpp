/*
 * Counts time in whole frames, 60 to the second, and runs keyed timers, per-frame updates, actions
 * and system ticks in that order. beginFrame() marks the entries that may run, and tick() runs
 * those whose target is not paused. Unscheduling only flags an entry; the end of tick() erases it,
 * so indices hold while callbacks change the lists.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/action/action.h"
#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace engine {

// Rounds up to whole frames: 0.11 seconds is 6.6 frames and becomes 7, while 0.1 stays at 6.
int framesFor(double seconds) {
    if (seconds <= 0) return 0;
    // Durations arrive as floats: 1.2f is a hair above 1.2, and 0.1 * 60 is
    // not quite 6. A thousandth of a frame of slack keeps both exact.
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-3));
}

void Scheduler::schedule(Node* target, const std::string& key, Func fn, float interval, unsigned repeat,
                         float delay, bool paused) {
    // Scheduling a key again only changes its interval, as a re-schedule.
    for (Timer& t : timers_) {
        if (!t.removed && t.target == target && t.key == key) {
            // Elapsed frames are kept, so an interval cut below them falls due on the next counted
            // frame.
            t.interval = std::max(1, framesFor(interval));
            return;
        }
    }
    Timer t;
    t.target = target;
    t.key = key;
    t.fn = std::move(fn);
    t.interval = std::max(1, framesFor(interval));
    t.delay = framesFor(delay);
    t.repeat = repeat;
    timers_.push_back(std::move(t));
    // The mark belongs to the target, so it holds back all its timers and its update, not just
    // this timer.
    if (paused && target) paused_.insert(target);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (Timer& t : timers_)
        if (t.target == target && t.key == key) t.removed = true;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    for (const Timer& t : timers_)
        if (!t.removed && t.target == target && t.key == key) return true;
    return false;
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (Timer& t : timers_)
        if (t.target == target) t.removed = true;
}

void Scheduler::forgetTarget(Node* target) {
    unscheduleAllForTarget(target);
    unscheduleUpdate(target);
    resumeTarget(target);
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
    // At most one live update per target. A flagged one does not count, so unscheduling and
    // scheduling again within a frame works.
    for (const Update& u : updates_)
        if (!u.removed && u.target == target) return;
    updates_.push_back({target});
    if (paused) paused_.insert(target);
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (Update& u : updates_)
        if (u.target == target) u.removed = true;
}

void Scheduler::pauseTarget(Node* target) { paused_.insert(target); }

void Scheduler::resumeTarget(Node* target) { paused_.erase(target); }

bool Scheduler::isTargetPaused(const Node* target) const {
    return paused_.count(target) != 0;
}

void Scheduler::beginFrame() {
    ++serial_;
    // Entries added after this point, even before tick() runs, wait for the next frame.
    for (Timer& t : timers_) t.started = !t.removed;
    for (Update& u : updates_) u.started = !u.removed;
    Director::getInstance()->getActionManager()->beginFrame();
}

void Scheduler::tick() {
    // Timers. Index loop: callbacks may schedule more (appended, not started).
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (!timers_[i].started || timers_[i].removed) continue;
        Node* target = timers_[i].target;
        if (target && isTargetPaused(target)) continue;
        Timer& t = timers_[i];
        ++t.elapsed;
        // The first call comes after the delay when there is one, else after one interval.
        int due = (t.calls == 0 && t.delay > 0) ? t.delay : t.interval;
        // With a delay of 30 frames and an interval of 6, calls come on counted frames 30, 36, 42.
        // Paused frames are not counted.
        if (t.elapsed < due) continue;
        t.elapsed = 0;
        ++t.calls;
        // Repeat counts the calls after the first: with repeat 2 the third call is the last, as 3
        // > 2.
        bool last = t.repeat != Node::kRepeatForever && t.calls > t.repeat;
        // Flagged before the call, so the callback can schedule the same key anew.
        if (last) t.removed = true;
        // The callback may unschedule, reschedule or free its target.
        RefPtr<Node> keep(target);
        // Copied because the callback may append to timers_, which can move the storage and leave
        // t dangling.
        Func fn = t.fn;
        fn(static_cast<float>(due) * kFrameSeconds);
    }

    for (size_t i = 0; i < updates_.size(); ++i) {
        if (!updates_[i].started || updates_[i].removed) continue;
        Node* target = updates_[i].target;
        if (isTargetPaused(target)) continue;
        RefPtr<Node> keep(target);
        target->update(kFrameSeconds);
    }

    Director::getInstance()->getActionManager()->tick();

    for (size_t i = 0; i < systemTicks_.size(); ++i) systemTicks_[i]();

    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.removed; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const Update& u) { return u.removed; }),
                   updates_.end());
}

}  // namespace engine
