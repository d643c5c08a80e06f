#pragma once
// A window (the view) onto a larger container that the finger drags.
//
// The container's position is the content offset: (0, 0) shows the
// container's lower-left corner at the view's lower-left corner; offsets run
// from minContainerOffset() (view - content, never above 0) to
// maxContainerOffset() (0, 0). Without bounce every offset is clamped into
// that range; with bounce the finger may pull the content past an end and
// it slides back whenever the finger lets go (lifted, cancelled, or let go
// because touch was switched off), moved or not. An offset set from code
// stays where it was put until a finger lets go of it. Children added to the
// scroll view go into the container, so they are drawn after it and asked
// for touches before it. Its listener claims touches that begin inside the
// view without swallowing them. The content stops when the finger lifts (no
// fling).
#include <string>

#include "engine/input/touch.h"
#include "engine/scene/scene.h"

namespace engine {

class ScrollView;

// Told about every change of the content offset. Not retained: the owner of
// the scroll view is usually its delegate.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

class ScrollView : public Layer {
public:
    enum class Direction { None, Horizontal, Vertical, Both };

    // A null container makes a plain layer.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool init(Size viewSize, Node* container);

    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    // The content size is the container's. (The scroll view's own box, as a
    // node, is the view.)
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    Node* getContainer() const { return container_; }
    // The view in world space: where touches are taken and drawing is clipped.
    Rect getViewRect() const;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    // Kept for the renderer, which clips the subtree to getViewRect().
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    // Off: the finger that drags now lets go at once and no new touch is taken.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    // Animated: the container slides there over kScrollSeconds.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    static constexpr float kScrollSeconds = 0.15f;

    bool isDragging() const { return tracking_; }
    bool isTouchMoved() const { return moved_; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Into the container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    Vec2 clamp(Vec2 offset) const;
    void moveContainer(Vec2 offset);
    // Back into range, with the bounce's slide, from past an end.
    void relocate();
    void stopScrolling();
    void stepScrolling();
    void releaseFinger();

    Size viewSize_;
    Node* container_ = nullptr;  // our child
    Direction direction_ = Direction::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = true;
    ScrollViewDelegate* delegate_ = nullptr;
    RefPtr<EventListenerTouchOneByOne> listener_;

    bool tracking_ = false;
    bool moved_ = false;
    int trackingId_ = 0;

    bool scrolling_ = false;
    Vec2 scrollFrom_, scrollTo_;
    int scrollFrames_ = 0;
    int scrollElapsed_ = 0;
};

}  // namespace engine
