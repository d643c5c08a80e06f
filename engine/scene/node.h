#pragma once
// The scene-tree node: the one concept every picture, layer, menu and scene
// is built from.
//
// Lifecycle: a node enters the stage when it (or an ancestor) is added to the
// running scene (onEnter), gets onEnterTransitionDidFinish once its scene's
// transition is over, and leaves with onExit. cleanup() stops its actions,
// timers and listeners for good; removing a child with cleanup does that.
// While a node is off the stage its actions, timers and listeners are paused.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class Touch;

class Node : public Ref {
public:
    Node() = default;
    static Node* create();
    virtual bool init();

    // --- the tree -------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in drawing order: by local z, then by order of arrival.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void reorderChild(Node* child, int localZOrder);

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // Overrides the tree order for drawing and touch priority when non-zero.
    void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return globalZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- geometry ---------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise: a positive angle turns the node to the right.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // This node and every ancestor visible: only then can it be seen (or touched).
    bool isVisibleUpToRoot() const;
    // Opacity and colour belong to this node only; children keep their own.
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    // The content rectangle transformed into the parent's space, bounds only.
    Rect getBoundingBox() const;
    const Transform& getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Transform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // The same, measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- the stage --------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners, for this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions ----------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- the scheduler -----------------------------------------------------
    // update(dt) every frame once scheduled.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    using SchedulerFunc = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX - 1;
    // The first call comes `delay` after scheduling, or one interval after
    // when there is no delay; then one every interval, `repeat` further calls
    // after the first (kRepeatForever for no end). Interval 0: every frame.
    void schedule(SchedulerFunc fn, float interval, unsigned repeat, float delay, const std::string& key);
    void schedule(SchedulerFunc fn, float interval, const std::string& key);
    void schedule(SchedulerFunc fn, const std::string& key);  // every frame
    void scheduleOnce(SchedulerFunc fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses or resumes this node's actions, timers and listeners.
    void pause();
    void resume();

    // --- drawing ----------------------------------------------------------
    // Runs `fn` over this subtree in drawing order (children with z < 0, the
    // node, children with z >= 0), skipping hidden subtrees when asked.
    void visitInDrawOrder(const std::function<void(Node*)>& fn, bool skipHidden) const;

    // --- for the event dispatcher ---------------------------------------------
    // Counts the changes that can rank touch and key listeners anew: a node
    // with listeners in its subtree added, removed or given another local or
    // global z. The dispatcher keeps its order until this count moves.
    static unsigned long long listenerOrderGeneration();

    ~Node() override;

protected:
    // Derived nodes that cache anything derived from geometry hook here.
    virtual void transformChanged() {}

private:
    void insertChild(Node* child, int z);
    void sortChildren() const;
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty() { transformDirty_ = true; transformChanged(); }
    // Adds `n` (which may be negative) to the listener count of this node
    // and of every ancestor.
    void countListenersBelow(int n);
    friend class EventDispatcher;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenSorted_ = true;
    int localZ_ = 0;
    unsigned arrival_ = 0;
    float globalZ_ = 0;
    int listenersBelow_ = 0;  // listeners registered on this node and its subtree
    int tag_ = -1;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;

    mutable Transform transform_;
    mutable bool transformDirty_ = true;

    bool running_ = false;
};

// Called for every node entering (true) or leaving (false) the stage; the
// headless runner traces the game's scene layers and popups through it.
using StageObserver = std::function<void(Node*, bool entered)>;
void setStageObserver(StageObserver observer);

}  // namespace engine
