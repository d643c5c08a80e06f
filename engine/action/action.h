#pragma once
// Actions: changes a node runs over whole frames.
//
// An action steps once a frame while its node is on the stage. Interval
// actions last framesFor(duration) frames and are told the fraction done;
// instant actions act on their first step.
#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // One frame.
    virtual void step() = 0;
    virtual bool isDone() const = 0;
    virtual void stop();
    // Frames this action lasts; 0 for instant actions.
    virtual int frames() const = 0;
    virtual Action* clone() const = 0;
    // A new action that undoes this one, where that is defined (else null).
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = kInvalidTag;
};

// Acts once, on its first step.
class ActionInstant : public Action {
public:
    void startWithTarget(Node* target) override;
    void step() override;
    bool isDone() const override { return done_; }
    int frames() const override { return 0; }
    virtual void perform() = 0;

private:
    bool done_ = false;
};

// Lasts a duration; update(t) gets the fraction done, 0..1.
class ActionInterval : public Action {
public:
    bool initWithDuration(float seconds);
    void startWithTarget(Node* target) override;
    void step() override;
    bool isDone() const override;
    int frames() const override { return frames_; }
    float getDuration() const { return duration_; }
    int elapsedFrames() const { return elapsed_; }
    virtual void update(float t) = 0;

protected:
    float duration_ = 0;
    int frames_ = 0;
    int elapsed_ = 0;
};

// Runs the actions of every node; the director ticks it once a frame.
class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // Every action of every node (the director's teardown): nodes that only
    // their actions kept alive go too.
    void removeAllActions();
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Only the actions listed when the frame began step in its tick.
    void beginFrame();
    void tick();

private:
    struct Entry {
        Action* action;  // retained while listed
        Node* target;
        bool paused;
        bool removed = false;
        bool started = false;  // listed when the frame began
    };
    std::vector<Entry> entries_;
    bool ticking_ = false;
    void stopEntry(size_t i);
    void compact();
};

}  // namespace engine
