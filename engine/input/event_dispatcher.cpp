#include "engine/input/event_dispatcher.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/scratch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine {

unsigned long long EventDispatcher::s_liveness = 0;

namespace {

template <typename T>
void erase(std::vector<T>& list, const T& item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

// --- the listeners ------------------------------------------------------------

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
    listener->slot_ = listeners_.size();
    listeners_.push_back(listener);
    known_.insert(listener);
    ++registered_;
    ++listenerGeneration_;
    byNode_[node].push_back(listener);
    node->countListenersBelow(1);
}

void EventDispatcher::unlink(EventListener* l) {
    if (Node* node = l->node_) {
        node->countListenersBelow(-1);
        auto it = byNode_.find(node);
        if (it != byNode_.end()) {
            erase(it->second, l);
            if (it->second.empty()) byNode_.erase(it);
        }
    }
    if (l->kind() == EventListener::Kind::TouchOneByOne) {
        auto& claimed = static_cast<EventListenerTouchOneByOne*>(l)->claimed_;
        for (int id : claimed) {
            auto it = claims_.find(id);
            if (it == claims_.end()) continue;
            erase(it->second, l);
            if (it->second.empty()) claims_.erase(it);
        }
        claimed.clear();
    }
    listeners_[l->slot_] = nullptr;
    known_.erase(l);
    --registered_;
    ++listenerGeneration_;
    l->registered_ = false;
    l->node_ = nullptr;
}

void EventDispatcher::remove(std::vector<EventListener*> doomed) {
    for (EventListener* l : doomed) unlink(l);
    // Pack the list once the holes outnumber the listeners.
    if (listeners_.size() > 2 * registered_ + 32) {
        listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
        for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->slot_ = i;
    }
    // A dispatch under way may still hold them in its list: they go after it.
    if (dispatching_ > 0) {
        releaseLater_.insert(releaseLater_.end(), doomed.begin(), doomed.end());
        return;
    }
    for (EventListener* l : doomed) l->release();
}

void EventDispatcher::endDispatch() {
    if (--dispatching_ > 0) return;
    std::vector<EventListener*> later;
    later.swap(releaseLater_);
    for (EventListener* l : later) l->release();
}

EventDispatcher::~EventDispatcher() {
    std::vector<EventListener*> all;
    for (EventListener* l : listeners_)
        if (l) all.push_back(l);
    remove(std::move(all));
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // Looked up before it is touched: a caller may hold a listener that is
    // long gone.
    if (!listener || !known_.count(listener)) return;
    remove({listener});
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    paused_.erase(node);
    auto it = byNode_.find(node);
    if (it != byNode_.end()) remove(it->second);
}

void EventDispatcher::nodeLivenessChanged(const Node* node) {
    if (byNode_.count(node)) ++s_liveness;
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    if (node && paused_.insert(node).second) nodeLivenessChanged(node);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    // Also called as a node enters the stage, which makes its listeners live.
    paused_.erase(node);
    nodeLivenessChanged(node);
}

bool EventDispatcher::isLive(const EventListener* l) const {
    return l->registered_ && l->enabled_ && l->node_ && l->node_->isRunning() && !isPaused(l->node_);
}

// --- the order they are asked in ------------------------------------------------

void EventDispatcher::rank(Ranking& r, EventListener::Kind kind) {
    const Node* scene = r.scene;
    // Where a node is drawn: its path from the scene, each step the child's
    // (local z, arrival), then a step for the node itself that sorts after
    // its children below 0 and before the others (arrivals start at 1).
    // Paths compare as the drawing order goes.
    using Step = std::pair<int, unsigned>;
    struct Entry {
        EventListener* listener;
        float globalZ;
        size_t from, to;  // its path in `steps`
    };
    std::vector<Step> steps;
    std::vector<Entry> entries;
    for (EventListener* l : listeners_) {
        if (!l || l->kind() != kind) continue;
        const size_t from = steps.size();
        const Node* n = l->node_;
        for (; n->parent_; n = n->parent_) steps.emplace_back(n->localZ_, n->arrival_);
        if (n != scene) {
            steps.resize(from);  // not in the running scene: it cannot be touched
            continue;
        }
        std::reverse(steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end());
        steps.emplace_back(0, 0u);
        entries.push_back({l, l->node_->getGlobalZOrder(), from, steps.size()});
    }
    // Stable: two listeners of one node are asked in the order they came.
    std::stable_sort(entries.begin(), entries.end(), [&steps](const Entry& a, const Entry& b) {
        if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
        // The node drawn later (on top) first.
        return std::lexicographical_compare(steps.begin() + static_cast<std::ptrdiff_t>(b.from),
                                            steps.begin() + static_cast<std::ptrdiff_t>(b.to),
                                            steps.begin() + static_cast<std::ptrdiff_t>(a.from),
                                            steps.begin() + static_cast<std::ptrdiff_t>(a.to));
    });
    r.ranked.clear();
    for (const Entry& e : entries) r.ranked.push_back(e.listener);
}

std::shared_ptr<const std::vector<EventListener*>> EventDispatcher::liveInOrder(EventListener::Kind kind) {
    Ranking& r = rankings_[static_cast<int>(kind)];
    const Node* scene = Director::getInstance()->getRunningScene();
    if (r.treeGeneration != Node::listenerOrderGeneration() || r.listenerGeneration != listenerGeneration_ ||
        r.scene != scene) {
        r.treeGeneration = Node::listenerOrderGeneration();
        r.listenerGeneration = listenerGeneration_;
        r.scene = scene;
        rank(r, kind);
        r.live.reset();
    }
    if (!r.live || r.liveness != s_liveness) {
        auto live = std::make_shared<std::vector<EventListener*>>();
        for (EventListener* l : r.ranked)
            if (isLive(l)) live->push_back(l);
        r.live = std::move(live);
        r.liveness = s_liveness;
    }
    return r.live;
}

// --- dispatching ------------------------------------------------------------------

namespace {

// Every node asked stays alive until the dispatch is over: a handler may
// remove (and free) its own node or another's.
void holdNodes(const std::vector<EventListener*>& asked, std::vector<RefPtr<Node>>& nodes) {
    for (EventListener* l : asked) nodes.emplace_back(l->getNode());
}

}  // namespace

void EventDispatcher::dispatchTouches(TouchPhase phase, const std::vector<Touch*>& touches) {
    Scratch<RefPtr<Touch>> keep;
    keep->assign(touches.begin(), touches.end());
    Scratch<Touch*> unswallowed;
    for (Touch* t : touches) {
        if (!dispatchOneByOne(phase, t)) unswallowed->push_back(t);
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        for (Touch* t : touches) forgetTouch(t->getId());
    }
    if (!unswallowed->empty()) dispatchAllAtOnce(phase, *unswallowed);
}

bool EventDispatcher::dispatchOneByOne(TouchPhase phase, Touch* touch) {
    const int id = touch->getId();
    const bool finishing = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    Event event;
    bool swallowed = false;
    beginDispatch();
    const auto asked = liveInOrder(EventListener::Kind::TouchOneByOne);
    Scratch<RefPtr<Node>> keep;
    holdNodes(*asked, *keep);
    for (EventListener* candidate : *asked) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(candidate);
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
            if (handled && l->registered_ && !l->claims(id)) {
                l->claimed_.push_back(id);
                claims_[id].push_back(l);
            }
        } else {
            if (!l->claims(id)) continue;
            if (finishing) {
                erase(l->claimed_, id);
                auto it = claims_.find(id);
                if (it != claims_.end()) {
                    erase(it->second, static_cast<EventListener*>(l));
                    if (it->second.empty()) claims_.erase(it);
                }
            }
            auto handler = phase == TouchPhase::Moved ? l->onTouchMoved
                         : phase == TouchPhase::Ended ? l->onTouchEnded
                                                      : l->onTouchCancelled;
            if (handler) handler(touch, &event);
            handled = true;
        }
        if ((handled && l->isSwallowTouches()) || event.isStopped()) {
            swallowed = true;
            break;
        }
    }
    endDispatch();
    return swallowed;
}

void EventDispatcher::dispatchAllAtOnce(TouchPhase phase, const std::vector<Touch*>& touches) {
    Event event;
    beginDispatch();
    const auto asked = liveInOrder(EventListener::Kind::TouchAllAtOnce);
    Scratch<RefPtr<Node>> keep;
    holdNodes(*asked, *keep);
    for (EventListener* candidate : *asked) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(candidate);
        if (!isLive(l)) continue;
        auto handler = phase == TouchPhase::Began   ? l->onTouchesBegan
                     : phase == TouchPhase::Moved   ? l->onTouchesMoved
                     : phase == TouchPhase::Ended   ? l->onTouchesEnded
                                                    : l->onTouchesCancelled;
        if (handler) handler(touches, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::dispatchKey(int keyCode, bool pressed) {
    Event event;
    beginDispatch();
    const auto asked = liveInOrder(EventListener::Kind::Keyboard);
    Scratch<RefPtr<Node>> keep;
    holdNodes(*asked, *keep);
    for (EventListener* candidate : *asked) {
        auto* l = static_cast<EventListenerKeyboard*>(candidate);
        if (!isLive(l)) continue;
        auto handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(keyCode, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::forgetTouch(int id) {
    auto it = claims_.find(id);
    if (it == claims_.end()) return;
    for (EventListener* l : it->second) erase(static_cast<EventListenerTouchOneByOne*>(l)->claimed_, id);
    claims_.erase(it);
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
    // (Swapped with a spare list, so both keep their room.)
    Scratch<Item> now;
    std::vector<Item>& items = *now;
    items.swap(pending_);
    if (dropAll) {
        this->dropAll(dispatcher);
        return;
    }

    // Consecutive touches of one phase (different fingers) go out as one set.
    Scratch<RefPtr<Touch>> batched;
    std::vector<RefPtr<Touch>>& batch = *batched;
    Scratch<Touch*> set;
    TouchPhase batchPhase = TouchPhase::Began;
    auto flush = [&] {
        if (batch.empty()) return;
        std::vector<Touch*>& touches = *set;
        touches.clear();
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
