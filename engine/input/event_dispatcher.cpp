#include "engine/input/event_dispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine {

// A listener picked for one touch or key, with its node kept alive until the
// whole dispatch is over: a handler may remove (and free) its own node.
struct EventDispatcher::Candidate {
    RefPtr<EventListener> listener;
    RefPtr<Node> node;
    float globalZ = 0;
    int drawIndex = 0;
};

namespace {

bool claims(const std::vector<int>& claimed, int id) {
    return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: a listener needs a node to attach to");
        return;
    }
    if (listener->registered_) {
        log("EventDispatcher: listener is already registered");
        return;
    }
    listener->retain();
    listener->node_ = node;
    listener->registered_ = true;
    listeners_.push_back(listener);
}

template <typename Match>
void EventDispatcher::removeWhere(Match match) {
    std::vector<EventListener*> doomed;
    auto keep = std::stable_partition(listeners_.begin(), listeners_.end(),
                                      [&](EventListener* l) { return !match(l); });
    doomed.assign(keep, listeners_.end());
    listeners_.erase(keep, listeners_.end());
    for (EventListener* l : doomed) {
        l->registered_ = false;
        l->node_ = nullptr;
        if (l->kind() == EventListener::Kind::TouchOneByOne)
            static_cast<EventListenerTouchOneByOne*>(l)->claimed_.clear();
    }
    for (EventListener* l : doomed) l->release();
}

EventDispatcher::~EventDispatcher() {
    removeWhere([](EventListener*) { return true; });
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    removeWhere([listener](EventListener* l) { return l == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    paused_.erase(std::remove(paused_.begin(), paused_.end(), node), paused_.end());
    removeWhere([node](EventListener* l) { return l->node_ == node; });
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    if (node && !isPaused(node)) paused_.push_back(node);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    paused_.erase(std::remove(paused_.begin(), paused_.end(), node), paused_.end());
}

bool EventDispatcher::isPaused(const Node* node) const {
    return std::find(paused_.begin(), paused_.end(), node) != paused_.end();
}

bool EventDispatcher::isLive(const EventListener* l) const {
    return l->registered_ && l->enabled_ && l->node_ && l->node_->isRunning() && !isPaused(l->node_);
}

std::vector<EventDispatcher::Candidate> EventDispatcher::liveListeners(EventListener::Kind kind) const {
    std::vector<Candidate> out;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return out;

    // Only nodes in the running scene's tree can be touched; a node that is
    // not reached here (or not on the stage) keeps its listeners inert.
    std::unordered_map<const Node*, int> drawIndex;
    int next = 0;
    scene->visitInDrawOrder([&](Node* n) { drawIndex.emplace(n, next++); }, false);

    for (EventListener* l : listeners_) {
        if (l->kind() != kind || !isLive(l)) continue;
        auto it = drawIndex.find(l->node_);
        if (it == drawIndex.end()) continue;
        Candidate c;
        c.listener = l;
        c.node = l->node_;
        c.globalZ = l->node_->getGlobalZOrder();
        c.drawIndex = it->second;
        out.push_back(std::move(c));
    }
    // Stable: two listeners of one node are asked in the order they came.
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
        return a.drawIndex > b.drawIndex;
    });
    return out;
}

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches) {
    std::vector<RefPtr<Touch>> keep(touches.begin(), touches.end());
    std::vector<Touch*> unswallowed;
    for (Touch* t : touches) {
        if (!dispatchOneByOne(phase, t)) unswallowed.push_back(t);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (Touch* t : touches) forgetTouch(t->getId());
    }
    if (!unswallowed.empty()) dispatchAllAtOnce(phase, unswallowed);
}

bool EventDispatcher::dispatchOneByOne(TouchPhase phase, Touch* touch) {
    const int id = touch->getId();
    const bool finishing = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    Event event;
    for (Candidate& c : liveListeners(EventListener::Kind::TouchOneByOne)) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(c.listener.get());
        // An earlier handler may have removed, disabled or unstaged this one.
        if (!isLive(l)) continue;
        bool handled = false;
        if (phase == TouchPhase::Began) {
            if (!l->onTouchBegan) continue;
            auto began = l->onTouchBegan;  // the handler may replace itself
            // A claim counts even when the handler removed its own listener
            // (a popup that closes on the touch it takes): the touch is
            // swallowed all the same, only its later phases go nowhere.
            handled = began(touch, &event);
            if (handled && l->registered_ && !claims(l->claimed_, id)) l->claimed_.push_back(id);
        } else {
            if (!claims(l->claimed_, id)) continue;
            if (finishing) l->claimed_.erase(std::find(l->claimed_.begin(), l->claimed_.end(), id));
            auto handler = phase == TouchPhase::Moved ? l->onTouchMoved
                         : phase == TouchPhase::Ended ? l->onTouchEnded
                                                      : l->onTouchCancelled;
            if (handler) handler(touch, &event);
            handled = true;
        }
        if ((handled && l->isSwallowTouches()) || event.isStopped()) return true;
    }
    return false;
}

void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches) {
    Event event;
    for (Candidate& c : liveListeners(EventListener::Kind::TouchAllAtOnce)) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(c.listener.get());
        if (!isLive(l)) continue;
        auto handler = phase == TouchPhase::Began   ? l->onTouchesBegan
                     : phase == TouchPhase::Moved   ? l->onTouchesMoved
                     : phase == TouchPhase::Ended   ? l->onTouchesEnded
                                                    : l->onTouchesCancelled;
        if (handler) handler(touches, &event);
        if (event.isStopped()) return;
    }
}

void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
    Event event;
    for (Candidate& c : liveListeners(EventListener::Kind::Keyboard)) {
        auto* l = static_cast<EventListenerKeyboard*>(c.listener.get());
        if (!isLive(l)) continue;
        auto handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(keyCode, &event);
        if (event.isStopped()) return;
    }
}

void EventDispatcher::forgetTouch(int id) {
    for (EventListener* l : listeners_) {
        if (l->kind() != EventListener::Kind::TouchOneByOne) continue;
        auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
        claimed.erase(std::remove(claimed.begin(), claimed.end(), id), claimed.end());
    }
}

// --- InputQueue -------------------------------------------------------------

InputQueue::~InputQueue() {
    std::vector<Touch*> fingers;
    fingers.swap(active_);
    for (Touch* t : fingers) t->release();
}

void InputQueue::pushTouch(int id, TouchPhase phase, Vec2 location) {
    pending_.push_back({false, id, phase, location, false});
}

void InputQueue::pushKey(int keyCode, bool pressed) {
    pending_.push_back({true, keyCode, TouchPhase::Began, {}, pressed});
}

Touch* InputQueue::findActive(int id) const {
    for (Touch* t : active_)
        if (t->getId() == id) return t;
    return nullptr;
}

void InputQueue::removeActive(int id) {
    auto it = std::find_if(active_.begin(), active_.end(), [id](Touch* t) { return t->getId() == id; });
    if (it == active_.end()) return;
    Touch* t = *it;
    active_.erase(it);
    t->release();
}

// While a transition runs nothing is delivered, and no touch is delivered
// half-way: every finger down as the transition runs is forgotten, claims and
// all, and so is one that goes down now. Their later moves and lift reach no
// one, so the scene that comes in never sees the end of a touch that began
// before it could be touched.
void InputQueue::dropAll(EventDispatcher& dispatcher) {
    std::vector<Touch*> fingers;
    fingers.swap(active_);
    for (Touch* t : fingers) {
        dispatcher.forgetTouch(t->getId());
        t->release();
    }
}

void InputQueue::deliver(EventDispatcher& dispatcher, bool dropAll) {
    // Input pushed by a handler belongs to the next frame.
    std::vector<Item> items;
    items.swap(pending_);
    if (dropAll) {
        this->dropAll(dispatcher);
        return;
    }

    // Consecutive touches of one phase (different fingers) go out as one set.
    std::vector<RefPtr<Touch>> batch;
    TouchPhase batchPhase = TouchPhase::Began;
    auto flush = [&] {
        if (batch.empty()) return;
        std::vector<Touch*> touches;
        for (auto& t : batch) touches.push_back(t.get());
        dispatcher.dispatchTouches(batchPhase, touches);
        if (batchPhase == TouchPhase::Ended || batchPhase == TouchPhase::Cancelled)
            for (Touch* t : touches) removeActive(t->getId());
        batch.clear();
    };
    auto inBatch = [&](int id) {
        return std::any_of(batch.begin(), batch.end(), [id](const RefPtr<Touch>& t) { return t->getId() == id; });
    };

    for (const Item& item : items) {
        if (item.isKey) {
            flush();
            dispatcher.dispatchKey(item.id, item.pressed);
            continue;
        }
        if (!batch.empty() && (item.phase != batchPhase || inBatch(item.id))) flush();
        Touch* known = findActive(item.id);
        switch (item.phase) {
        case TouchPhase::Began: {
            if (known) {
                // A finger that goes down again without having lifted: end
                // the old one for whoever holds it, then start afresh.
                flush();
                RefPtr<Touch> old(known);
                dispatcher.dispatchTouches(TouchPhase::Cancelled, {old.get()});
                removeActive(item.id);
            }
            Touch* t = Touch::create(item.id, item.location);
            t->retain();
            active_.push_back(t);
            batch.push_back(t);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Ended:
            if (!known) continue;
            known->moveTo(item.location);
            batch.push_back(known);
            break;
        case TouchPhase::Cancelled:
            if (!known) continue;
            batch.push_back(known);
            break;
        }
        batchPhase = item.phase;
    }
    flush();
}

}  // namespace engine
