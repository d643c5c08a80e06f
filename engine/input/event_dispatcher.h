#pragma once
// Hands touches and keys to the listeners of the nodes on the stage.
//
// Priority: one-by-one listeners first, highest global drawing order first,
// then reverse drawing order (the node drawn on top is served first); then
// all-at-once listeners get the touches nobody swallowed. A listener whose
// node is not on the stage, or is paused, is inert.
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class EventDispatcher {
public:
    // Retains the listener until it is removed or its node is cleaned up.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);

    void dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches);
    void dispatchKey(int keyCode, bool pressed);

    ~EventDispatcher();

private:
    std::vector<EventListener*> listeners_;
    std::vector<Node*> paused_;
    int dispatching_ = 0;
};

// Input that arrived since the last frame, delivered at the frame's start.
// Touch and key input is dropped, not queued, while a transition runs.
class InputQueue {
public:
    void pushTouch(int id, TouchPhase phase, Vec2 location);
    void pushKey(int keyCode, bool pressed);
    void deliver(EventDispatcher& dispatcher, bool dropAll);
    ~InputQueue();

private:
    struct Item {
        bool isKey;
        int id;
        TouchPhase phase;
        Vec2 location;
        bool pressed;
    };
    std::vector<Item> pending_;
    std::vector<Touch*> active_;  // fingers down, retained
};

}  // namespace engine
