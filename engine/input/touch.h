#pragma once
// Touches and the listeners that receive them.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger. Locations are in design points, origin bottom-left, y up.
class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 location);
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(Vec2 location) { previous_ = location_; location_ = location; }

private:
    Touch() = default;
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    bool stopped_ = false;
};

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Keyboard };
    Kind kind() const { return kind_; }
    Node* getNode() const { return node_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    friend class EventDispatcher;
    Kind kind_;
    Node* node_ = nullptr;  // not retained: the node drops its listeners on cleanup
    bool enabled_ = true;
    bool registered_ = false;
    size_t slot_ = 0;  // where the dispatcher keeps it
};

// Began answers whether the listener claims the finger; only a claimer gets
// that finger's moved, ended and cancelled. A swallowing claimer hides the
// touch from every listener after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    // Whether this listener holds a claim on finger `id` now: false once the
    // finger has ended, been cancelled or been forgotten (a transition).
    bool claims(int id) const { return std::find(claimed_.begin(), claimed_.end(), id) != claimed_.end(); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}
    bool swallow_ = false;
    std::vector<int> claimed_;  // ids of the fingers this listener claimed
};

// Receives, as one set, the touches no one-by-one listener swallowed.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    Handler onTouchesBegan, onTouchesMoved, onTouchesEnded, onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}
};

// Key codes: the Android back key is kKeyBack.
constexpr int kKeyBack = 6;

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(int keyCode, Event*)> onKeyPressed;
    std::function<void(int keyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace engine
