#pragma once
// Hands touches and keys to the listeners of the nodes on the stage.
//
// Priority: one-by-one listeners first, highest global drawing order first,
// then reverse drawing order (the node drawn on top is served first); then
// all-at-once listeners get the touches nobody swallowed. A listener whose
// node is not on the stage, or is paused, is inert.
//
// A node added, moved or reordered since the last touch is ranked where it
// is drawn now. Listeners added during a dispatch are asked from the next
// touch on; a listener removed during a dispatch is not called again; those
// asked are the ones live as the dispatch began.
//
// The order is kept between events and worked out again only when the tree
// changes where listeners are (Node::listenerOrderGeneration), a listener
// comes or goes, or the running scene changes; which of them are live is
// kept until one is enabled, disabled, paused or resumed. So an event costs
// in proportion to the live listeners of its kind, not to the whole scene.
#include <memory>
#include <unordered_map>
#include <unordered_set>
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
    size_t listenerCount() const { return registered_; }

    // A listener was enabled or disabled (EventListener::setEnabled).
    static void livenessChanged() { ++s_liveness; }

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

private:
    // The listeners of one kind in the order they are asked: all of them in
    // the running scene (`ranked`), and those of them live (`live`), each
    // kept until what it depends on changes.
    struct Ranking {
        std::vector<EventListener*> ranked;
        unsigned long long treeGeneration = ~0ull;
        unsigned long long listenerGeneration = ~0ull;
        const Node* scene = nullptr;
        // Shared with a dispatch under way, which asks the listeners live as
        // it began even if a handler changes them.
        std::shared_ptr<const std::vector<EventListener*>> live;
        unsigned long long liveness = ~0ull;
    };
    std::shared_ptr<const std::vector<EventListener*>> liveInOrder(EventListener::Kind kind);
    void rank(Ranking& ranking, EventListener::Kind kind);
    bool isLive(const EventListener* listener) const;
    bool isPaused(const Node* node) const { return paused_.count(node) != 0; }
    // Pausing or resuming a node changes what is live only where it has listeners.
    void nodeLivenessChanged(const Node* node);
    // Swallowed (or stopped) touches are kept from the all-at-once listeners.
    bool dispatchOneByOne(TouchPhase phase, Touch* touch);
    void dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches);
    void unlink(EventListener* listener);
    // Unlinks the listeners and releases them once the lists are consistent
    // again and no dispatch is under way (a listener's last release may free
    // nodes whose clean-up comes back here).
    void remove(std::vector<EventListener*> doomed);
    void beginDispatch() { ++dispatching_; }
    void endDispatch();

    // Retained, in order of registration; a removed one leaves a null behind
    // until the list is packed again.
    std::vector<EventListener*> listeners_;
    size_t registered_ = 0;
    std::unordered_set<const EventListener*> known_;  // the registered ones
    unsigned long long listenerGeneration_ = 0;
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
    std::unordered_set<const Node*> paused_;
    // Finger id -> the one-by-one listeners that claimed it.
    std::unordered_map<int, std::vector<EventListener*>> claims_;
    Ranking rankings_[3];
    int dispatching_ = 0;
    std::vector<EventListener*> releaseLater_;
    static unsigned long long s_liveness;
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
