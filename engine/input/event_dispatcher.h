#pragma once
// Hands touches and keys to the listeners of the nodes on the stage.
//
// Priority: one-by-one listeners first, highest global drawing order first,
// then reverse drawing order (the node drawn on top is served first); then
// all-at-once listeners get the touches nobody swallowed. A listener whose
// node is not on the stage, or is paused, is inert.
//
// The order is worked out afresh for every touch from the running scene, so
// a node added, moved or reordered since the last touch is ranked where it
// is drawn now. Listeners added during a dispatch are asked from the next
// touch on; a listener removed during a dispatch is not called again.
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class EventDispatcher {
public:
    // Retains the listener until it is removed or its node is cleaned up.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    // Only the listeners attached to `node` itself, not to its children.
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches);
    void dispatchKey(int keyCode, bool pressed);

    // Drops every claim on a finger without telling anyone: its end was
    // dropped (during a transition), so no listener may wait for it.
    void forgetTouch(int id);

    // Listeners registered now, live or not (tests and the runner's checks).
    size_t listenerCount() const { return listeners_.size(); }

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

private:
    struct Candidate;
    std::vector<Candidate> liveListeners(EventListener::Kind kind) const;
    bool isLive(const EventListener* listener) const;
    bool isPaused(const Node* node) const;
    // Swallowed (or stopped) touches are kept from the all-at-once listeners.
    bool dispatchOneByOne(TouchPhase phase, Touch* touch);
    void dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches);
    // Unlinks the listeners matching `match` and releases them after the
    // list is consistent again (a listener's last release may free nodes
    // whose clean-up comes back here).
    template <typename Match>
    void removeWhere(Match match);

    std::vector<EventListener*> listeners_;  // retained, in order of registration
    std::vector<Node*> paused_;
};

// Input that arrived since the last frame, delivered at the frame's start.
// Touch and key input is dropped, not queued, while a transition runs, and
// the fingers down then are forgotten: the rest of their touch reaches no one.
class InputQueue {
public:
    void pushTouch(int id, TouchPhase phase, Vec2 location);
    void pushKey(int keyCode, bool pressed);
    void deliver(EventDispatcher& dispatcher, bool dropAll);
    // Fingers down now.
    size_t activeTouchCount() const { return active_.size(); }

    InputQueue() = default;
    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;
    ~InputQueue();

private:
    struct Item {
        bool isKey;
        int id;
        TouchPhase phase;
        Vec2 location;
        bool pressed;
    };
    Touch* findActive(int id) const;
    void removeActive(int id);
    void dropAll(EventDispatcher& dispatcher);

    std::vector<Item> pending_;
    std::vector<Touch*> active_;  // fingers down, retained
};

}  // namespace engine
