#include "engine/action/action.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step() {
    if (done_) return;
    done_ = true;
    perform();
}

bool ActionInterval::initWithDuration(float seconds) {
    duration_ = seconds;
    frames_ = framesFor(seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step() {
    if (isDone()) return;
    ++elapsed_;
    update(frames_ == 0 ? 1.0f : std::min(1.0f, static_cast<float>(elapsed_) / static_cast<float>(frames_)));
}

bool ActionInterval::isDone() const { return elapsed_ >= std::max(frames_, 1); }

// --- the manager -------------------------------------------------------------------

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    action->startWithTarget(target);
    entries_.push_back({action, target, paused});
}

void ActionManager::stopEntry(size_t i) {
    // Told it is stopped, a composite stops stepping its children at once,
    // even when the stop comes from one of those children (a call inside a
    // sequence that stops the sequence): nothing after the call runs.
    // The listing keeps the action and its node alive until compact().
    entries_[i].removed = true;
    RefPtr<Action> action(entries_[i].action);
    action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].action == action && !entries_[i].removed) stopEntry(i);
    if (!ticking_) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    bool any = false;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target && !entries_[i].removed) {
            stopEntry(i);
            any = true;
        }
    }
    if (any && !ticking_) compact();
}

void ActionManager::removeAllActions() {
    // Releasing may free nodes whose clean-up runs more actions: until none is left.
    while (!entries_.empty()) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].removed) stopEntry(i);
        compact();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].target == target && !entries_[i].removed && entries_[i].action->getTag() == tag) {
            stopEntry(i);
            break;
        }
    }
    if (!ticking_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (e.target == target && !e.removed && e.action->getTag() == tag) return e.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [&](const Entry& e) { return e.target == target && !e.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) e.paused = false;
}

void ActionManager::beginFrame() {
    for (Entry& e : entries_) e.started = !e.removed;
}

void ActionManager::tick() {
    ticking_ = true;
    // Index loop: an action may run further actions (appended, not started).
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].started || entries_[i].removed || entries_[i].paused) continue;
        // Both stay alive while the step runs, whatever it removes.
        RefPtr<Action> action(entries_[i].action);
        RefPtr<Node> target(entries_[i].target);
        action->step();
        if (action->isDone() && !entries_[i].removed) {
            entries_[i].removed = true;
            action->stop();
        }
    }
    ticking_ = false;
    compact();
}

void ActionManager::compact() {
    std::vector<Entry> removed;
    auto it = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; });
    removed.assign(it, entries_.end());
    entries_.erase(it, entries_.end());
    // Releasing may destroy nodes whose destructors touch this manager.
    for (Entry& e : removed) {
        e.action->release();
        e.target->release();
    }
}

}  // namespace engine
