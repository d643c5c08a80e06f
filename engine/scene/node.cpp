/*
 * Keeps the tree of nodes and carries stage entry, exit, clean-up, geometry and drawing order
 * through it. Adding ends in insertChild and removal in detachChild, which keep parent link,
 * reference count and listener totals in step and fire the stage hooks. Child order and local
 * transforms are worked out on demand: a change only sets a flag, and the next getter rebuilds.
 * Actions, timers and listeners live in the director's managers, keyed by node; the methods here
 * forward to them and tell them when the node is off the stage.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/action.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {
// Built on first use, so the observer can be set even while other globals are still being
// constructed.
StageObserver& stageObserver() {
    static StageObserver observer;
    return observer;
}
// Grows with each insertion or reorder under whichever parent, so among siblings of equal z the
// later one ranks higher.
unsigned g_arrival = 0;
unsigned long long g_listenerOrder = 0;

Director* director() { return Director::getInstance(); }
}  // namespace

void setStageObserver(StageObserver observer) { stageObserver() = std::move(observer); }

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    // Children hold no pointer back once we are gone.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // A node destroyed without clean-up (never added, or removed without it)
    // must not leave callbacks or listeners pointing at it.
    if (Director* d = Director::getInstanceIfAlive()) {
        d->getActionManager()->removeAllActionsFromTarget(this);
        // Also drops the pause mark. Marks are kept by address, so a new node allocated at this
        // one's address would otherwise start out paused.
        d->getScheduler()->forgetTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// --- the tree ---------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

// A null child, or one that already has a parent, is left as it is. Nothing is moved between
// parents here: the caller detaches the child first.
void Node::addChild(Node* child, int localZOrder) {
    if (!child || child->parent_) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child || child->parent_) return;
    // Written only once the child is accepted; a refused child keeps its old tag.
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->parent_) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

unsigned long long Node::listenerOrderGeneration() { return g_listenerOrder; }

// Starts at this node and walks to the root. Adding a subtree that holds 3 listeners raises the
// new parent and each of its ancestors by 3, while the counts inside the subtree stay as they
// were.
void Node::countListenersBelow(int n) {
    for (Node* a = this; a; a = a->parent_) a->listenersBelow_ += n;
}

void Node::setGlobalZOrder(float z) {
    if (z == globalZ_) return;
    globalZ_ = z;
    if (listenersBelow_) ++g_listenerOrder;
}

// Expects a non-null child without a parent, as the addChild forms check. Link, counts, z and
// arrival number are all set before the hooks run, because a hook may read or change the tree.
void Node::insertChild(Node* child, int z) {
    child->retain();
    child->parent_ = this;
    if (child->listenersBelow_) {
        countListenersBelow(child->listenersBelow_);
        ++g_listenerOrder;
    }
    child->localZ_ = z;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    childrenSorted_ = false;
    child->markTransformDirty();
    // A child joining a node already on the stage gets both hooks at once. Otherwise it waits
    // until this node's own onEnter reaches it.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its own exit and clean-up hooks.
    RefPtr<Node> keep(child);
    // The hooks and clean-up run while the child is still linked, so they can still reach their
    // parent.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Looked up only now, because a hook may already have removed the child. That inner call has
    // then settled the count, the link and the reference, and releasing again would drop one
    // reference too many.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        // Listeners kept through a removal without clean-up leave the tree.
        if (child->listenersBelow_) {
            countListenersBelow(-child->listenersBelow_);
            ++g_listenerOrder;
        }
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Detach one at a time: a child's exit hook may remove its siblings.
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

// Searches direct children only, in stored order, which may not be sorted yet; with duplicate tags
// the first one met wins. Tags start at -1, so asking for -1 finds an untagged child.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

// Const getters can call this because the list and its flag are mutable. Children with z 0, 0, -1
// and arrivals 4, 5, 6 come out as arrivals 6, 4, 5.
void Node::sortChildren() const {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

// Returns the live list, not a copy: adding or removing children while walking it changes it
// underfoot, which is why the stage hooks copy it first.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZ_ = localZOrder;
    // A fresh number puts the child last among siblings of the same z, even when the z passed is
    // the one it already had.
    child->arrival_ = ++g_arrival;
    childrenSorted_ = false;
    if (child->listenersBelow_) ++g_listenerOrder;
}

void Node::setLocalZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        localZ_ = z;
}

// --- geometry ------------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    if (p == position_) return;
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchor_) return;
    anchor_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    // The anchor is a fraction of the size, so a new size moves the origin relative to the
    // position.
    markTransformDirty();
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

const Transform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // Translate to position, rotate (clockwise), scale, then move the
        // anchor point to the origin.
        float rad = -rotation_ * static_cast<float>(M_PI) / 180.0f;
        // For a rotation of 90, c is 0 and s is -1, so the local x axis maps to (0, -scaleX_).
        // With y pointing up that is a clockwise turn.
        float c = std::cos(rad), s = std::sin(rad);
        Vec2 ap = getAnchorPointInPoints();
        Transform t;
        t.a = c * scaleX_;
        t.b = s * scaleX_;
        t.c = -s * scaleY_;
        t.d = c * scaleY_;
        // Chosen so that the anchor point lands exactly on the position. Unrotated at scale 2,
        // with size 40 by 20, anchor (0.5, 0.5) and position (100, 50), ap is (20, 10) and the
        // translation is (60, 30); 60 + 2 * 20 gives back 100.
        t.tx = position_.x - (t.a * ap.x + t.c * ap.y);
        t.ty = position_.y - (t.b * ap.x + t.d * ap.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

Transform Node::getNodeToWorldTransform() const {
    Transform t = getNodeToParentTransform();
    // Ancestors multiply from the left, so a point goes through this node's own transform first
    // and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

// Only local transforms are cached. This walks to the root and inverts on every call, so fetch it
// once when converting many points.
Transform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }
Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }
// With size 40 by 20 and anchor (0.5, 0.5), a world point that falls on local (25, 10) comes back
// as (5, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}
Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

bool Node::isVisibleUpToRoot() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- the stage ---------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so a child added by a hook is entered by insertChild. The
    // running_ test below then skips one that was removed and added back meanwhile.
    running_ = true;
    // Copy: a child's hook may add or remove children.
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids)
        if (child->parent_ == this && !child->running_) child->onEnter();
    // Starts whatever was set up paused while the node was off the stage, after the children have
    // entered.
    resume();
    if (stageObserver()) stageObserver()(this, true);
}

void Node::onEnterTransitionDidFinish() {
    // The copy holds references, so a child dropped by a sibling's hook stays valid for the
    // parent_ test that skips it.
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added by one of their hooks is not sent onto
    // the stage.
    running_ = false;
    std::vector<RefPtr<Node>> kids(getChildren().begin(), getChildren().end());
    for (auto& child : kids)
        if (child->parent_ == this && child->running_) child->onExit();
    // Reported after the children, so the observer hears of a subtree from the leaves up, as on
    // entry.
    if (stageObserver()) stageObserver()(this, false);
}

void Node::cleanup() {
    Director* d = director();
    d->getActionManager()->removeAllActionsFromTarget(this);
    d->getScheduler()->unscheduleAllForTarget(this);
    // Per-frame updates are stored apart from keyed timers, and the call above does not cover
    // them.
    d->getScheduler()->unscheduleUpdate(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids) child->cleanup();
}

// --- actions ------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Off the stage the action is added paused and waits for the resume() in onEnter.
    director()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { director()->getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { director()->getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { director()->getActionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return director()->getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const {
    return director()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- the scheduler ---------------------------------------------------------------

void Node::scheduleUpdate() { director()->getScheduler()->scheduleUpdate(this, !running_); }
void Node::unscheduleUpdate() { director()->getScheduler()->unscheduleUpdate(this); }
void Node::update(float) {}

// This node and the key together identify the timer. Scheduling a live key again keeps its old
// callback, repeat and delay; unschedule it first to replace those.
void Node::schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key) {
    director()->getScheduler()->schedule(this, key, std::move(fn), interval, repeat, delay, !running_);
}
void Node::schedule(SchedulerFunc fn, float interval, const std::string& key) {
    schedule(std::move(fn), interval, kRepeatForever, 0, key);
}
void Node::schedule(SchedulerFunc fn, const std::string& key) { schedule(std::move(fn), 0, kRepeatForever, 0, key); }
void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
    // Repeat 0 means no call after the first. A delay of 0.5 gives 30 frames; a delay of 0 falls
    // back on the interval, which the scheduler raises to one frame.
    schedule(std::move(fn), 0, 0, delay, key);
}
void Node::unschedule(const std::string& key) { director()->getScheduler()->unschedule(this, key); }
bool Node::isScheduled(const std::string& key) const { return director()->getScheduler()->isScheduled(this, key); }
void Node::unscheduleAllCallbacks() {
    director()->getScheduler()->unscheduleAllForTarget(this);
    director()->getScheduler()->unscheduleUpdate(this);
}

// Covers this node alone, not its children. Scheduler pauses do not nest: one resume() ends any
// number of them.
void Node::pause() {
    Director* d = director();
    d->getScheduler()->pauseTarget(this);
    d->getActionManager()->pauseTarget(this);
    d->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director* d = director();
    d->getScheduler()->resumeTarget(this);
    d->getActionManager()->resumeTarget(this);
    d->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- drawing --------------------------------------------------------------------

void Node::visitInDrawOrder(const std::function<void(Node*)>& fn, bool skipHidden) const {
    if (skipHidden && !visible_) return;
    const auto& kids = getChildren();
    size_t i = 0;
    // Relies on the sorted order, where negative z values come first. For z -1, 0, 2 this loop
    // stops at index 1, the node itself is visited, and the last loop goes on from there.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visitInDrawOrder(fn, skipHidden);
    fn(const_cast<Node*>(this));
    for (; i < kids.size(); ++i) kids[i]->visitInDrawOrder(fn, skipHidden);
}

}  // namespace engine
