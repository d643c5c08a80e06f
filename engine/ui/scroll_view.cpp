/*
 * Moves a container inside a fixed view, by finger or by a timed slide, with the container's
 * position as the only record of the offset. Drags go through setContentOffset(), slides through
 * setContentOffsetInDuration() and one stepScrolling() per frame, and both end in moveContainer(),
 * which tells the delegate. At most one slide runs, and a claimed touch or an offset set directly
 * stops it. However a drag ends, releaseFinger() runs and, with bounce on, starts the slide back
 * into range.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {
const char* const kScrollKey = "ScrollView.scroll";
}

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return createAutoreleased<ScrollView>(viewSize, container);
}

bool ScrollView::init(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    if (container && container->getParent()) {
        log("ScrollView: the container already has a parent; using a new one");
        container = nullptr;
    }
    if (!container) {
        container = Layer::create();
        container->setContentSize(viewSize);
    }
    // Set before the container is added, because the addChild() overrides compare against it and
    // would otherwise forward to a null container.
    container_ = container;
    container_->setAnchorPoint(Vec2(0, 0));
    container_->setPosition(Vec2(0, 0));
    Layer::addChild(container_);
    setViewSize(viewSize);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

// --- sizes ----------------------------------------------------------------------

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    // Calls the layer's version by name: the override below would resize the container instead of
    // this node's own box.
    Layer::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) {
    // Called by the layer's own set-up before there is a container.
    if (!container_) {
        Layer::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return container_->getContentSize(); }

Rect ScrollView::getViewRect() const {
    return getNodeToWorldTransform().applyToRect(Rect(Vec2(0, 0), viewSize_));
}

// --- the offset -------------------------------------------------------------------

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

Vec2 ScrollView::minContainerOffset() const {
    const Size& content = container_->getContentSize();
    // A view 200 wide over content 300 wide at scale 2 gives 200 - 600 = -400. Content 100 wide
    // would give +100, which is cut to 0, so content smaller than the view stays at the lower-left
    // corner.
    return Vec2(std::min(0.0f, viewSize_.width - content.width * container_->getScaleX()),
                std::min(0.0f, viewSize_.height - content.height * container_->getScaleY()));
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0, 0); }

Vec2 ScrollView::clamp(Vec2 offset) const {
    Vec2 lo = minContainerOffset();
    Vec2 hi = maxContainerOffset();
    // With a range of -400 to 0, -450 becomes -400 and 30 becomes 0.
    return Vec2(std::min(hi.x, std::max(lo.x, offset.x)), std::min(hi.y, std::max(lo.y, offset.y)));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!bounceable_) offset = clamp(offset);
    if (animated) {
        setContentOffsetInDuration(offset, kScrollSeconds);
        return;
    }
    // Stopped first, or the next step of a running slide would overwrite this offset. Stopping
    // before the move also leaves alone a slide that the delegate starts from its callback.
    stopScrolling();
    moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!bounceable_) offset = clamp(offset);
    int frames = framesFor(seconds);
    // Too short for a single frame: jump there at once, which also keeps stepScrolling() from
    // dividing by zero.
    if (frames <= 0) {
        stopScrolling();
        moveContainer(offset);
        return;
    }
    // A new target in mid-slide starts from where the container is now, so the content does not
    // jump.
    scrollFrom_ = getContentOffset();
    scrollTo_ = offset;
    scrollFrames_ = frames;
    scrollElapsed_ = 0;
    scrolling_ = true;
    // A slide already running keeps its timer and simply reads the new values.
    if (!isScheduled(kScrollKey)) schedule([this](float) { stepScrolling(); }, kScrollKey);
}

void ScrollView::stepScrolling() {
    // The delegate called by moveContainer() may drop the last reference to this view.
    RefPtr<ScrollView> self(this);
    ++scrollElapsed_;
    float t = std::min(1.0f, float(scrollElapsed_) / float(scrollFrames_));
    // Linear: 10 frames from 50 to 0 stand at 25 after the fifth step.
    Vec2 at = scrollFrom_ + (scrollTo_ - scrollFrom_) * t;
    if (scrollElapsed_ >= scrollFrames_) {
        // The exact target, free of rounding, so an end position compares equal to the limit in
        // relocate().
        at = scrollTo_;
        stopScrolling();
    }
    moveContainer(at);
}

void ScrollView::stopScrolling() {
    if (!scrolling_) return;
    scrolling_ = false;
    unschedule(kScrollKey);
}

void ScrollView::moveContainer(Vec2 offset) {
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::relocate() {
    Vec2 inRange = clamp(getContentOffset());
    // An offset already in range starts no slide, so an ordinary lift schedules nothing; one
    // pulled to 30 slides back to 0.
    if (inRange != getContentOffset()) setContentOffset(inRange, true);
}

// --- touches ----------------------------------------------------------------------

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    listener_->setEnabled(enabled);
    if (!enabled && tracking_) releaseFinger();
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!touchEnabled_) return false;
    // The same finger down again: its lift never reached us.
    if (tracking_ && touch->getId() == trackingId_) releaseFinger();
    // One finger drags; a second one is left to others.
    if (tracking_) return false;
    if (!isVisibleUpToRoot()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    // Comes after all the refusals, so a touch that is not claimed leaves a running slide alone.
    stopScrolling();
    tracking_ = true;
    moved_ = false;
    trackingId_ = touch->getId();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackingId_) return;
    // Both points are taken into the view's space, so the content keeps up with the finger in a
    // scaled view: at scale 2, 10 points on the screen are a step of 5.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    switch (direction_) {
    case Direction::None: delta = Vec2(); break;
    case Direction::Horizontal: delta.y = 0; break;
    case Direction::Vertical: delta.x = 0; break;
    case Direction::Both: break;
    }
    // A step wholly across the allowed direction does not count as a move and does not reach the
    // delegate.
    if (delta == Vec2()) return;
    moved_ = true;
    // Adds to the current offset, not to the one at the start of the drag. Without bounce the part
    // past an end is therefore dropped, and the content follows as soon as the finger turns back.
    setContentOffset(getContentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (!tracking_ || touch->getId() != trackingId_) return;
    // The lift may come with a last step the moves did not report.
    onTouchMoved(touch, event);
    releaseFinger();
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackingId_) return;
    releaseFinger();
}

void ScrollView::releaseFinger() {
    // moved_ is left as it is until the next claimed touch, so isTouchMoved() still tells after
    // the lift whether that press dragged.
    tracking_ = false;
    // Whatever let the finger go (a lift, a cancel, touch switched off) and
    // whether it moved or only stopped a bounce on its way down, the content
    // must not be left past an end.
    if (bounceable_) relocate();
}

// --- children go into the container --------------------------------------------------

void ScrollView::addChild(Node* child) {
    // The container itself goes to the layer; forwarding it would add it to itself.
    if (child == container_) Layer::addChild(child);
    else container_->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    if (child == container_) Layer::addChild(child, localZOrder);
    else container_->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (child == container_) Layer::addChild(child, localZOrder, tag);
    else container_->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child == container_) Layer::addChild(child, localZOrder, name);
    else container_->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child == container_) {
        log("ScrollView: the container stays; remove its children instead");
        // Refused because container_ is used without a null check almost everywhere here.
        return;
    }
    // Whatever is not a direct child of the container, null included, is left to the layer.
    if (child && child->getParent() == container_) container_->removeChild(child, cleanup);
    else Layer::removeChild(child, cleanup);
}

// Empties the container but keeps it, so children can be added again afterwards.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { container_->removeAllChildrenWithCleanup(cleanup); }

}  // namespace engine
