#pragma once
// Timed callbacks and per-frame updates, counted in whole frames so that a
// long wait never drifts: 50 s is exactly 3000 frames.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

// Whole frames for a duration in seconds: the first frame at which the
// elapsed time reaches it.
int framesFor(double seconds);
constexpr float kFrameSeconds = 1.0f / 60.0f;

class Scheduler {
public:
    using Func = std::function<void(float)>;

    // Target may be null for engine-wide callbacks. A paused target's
    // callbacks do not run and do not count time.
    void schedule(Node* target, const std::string& key, Func fn, float interval, unsigned repeat,
                  float delay, bool paused);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAllForTarget(Node* target);
    // Drops every trace of a node being destroyed (its pause state included).
    void forgetTarget(Node* target);
    void scheduleUpdate(Node* target, bool paused);
    void unscheduleUpdate(Node* target);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Engine parts that must run every frame after the updates and actions
    // (movies): called in the order added.
    void addSystemTick(std::function<void()> fn) { systemTicks_.push_back(std::move(fn)); }

    // Marks what exists as the frame starts: only that runs in this frame's
    // tick. What the frame's input or tick schedules counts its time from
    // the next frame, so a 1 s delay started by a tap fires 60 frames later.
    void beginFrame();
    // One frame: timers, then updates, then actions, then system ticks.
    void tick();
    // Counts the frames begun. What is started while it reads n (by the
    // frame's input or tick, or between frames) first counts in the frame
    // that begins after: the rule the system ticks follow too.
    unsigned long long frameSerial() const { return serial_; }

private:
    struct Timer {
        Node* target;
        std::string key;
        Func fn;
        int interval;      // frames between calls
        int delay;         // frames before the first call (0: one interval)
        unsigned repeat;   // further calls after the first
        int elapsed = 0;
        unsigned calls = 0;
        bool removed = false;
        bool started = false;  // existed when the frame began
    };
    struct Update {
        Node* target;
        bool removed = false;
        bool started = false;
    };

    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    std::unordered_set<const Node*> paused_;  // every node off the stage is one: a set
    std::vector<std::function<void()>> systemTicks_;
    unsigned long long serial_ = 0;
};

}  // namespace engine
