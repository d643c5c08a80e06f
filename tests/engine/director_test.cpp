// The frame loop, scene changes, the fade and the scheduler, on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/transition.h"

using namespace engine;

namespace {

// Shared by every probe and test in this file. A probe freed in TearDown still writes here after
// its test body has ended, which is why SetUp clears the log before each test.
std::vector<std::string> g_events;

// A layer that reports its life, as the game's scene layers log theirs.
class Probe : public Layer {
public:
    // The autorelease pool takes over the reference that new gives, so the caller must hand the
    // probe to a parent or an action before the frame's pool drain, or it is destroyed there.
    static Probe* create(const std::string& name) {
        auto* p = new Probe();
        p->name_ = name;
        p->init();
        p->autorelease();
        return p;
    }
    void onEnter() override {
        Layer::onEnter();
        g_events.push_back(name_ + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        g_events.push_back(name_ + " ready");
    }
    // Logs before the base class runs, the reverse of onEnter, so the line marks the start of
    // leaving rather than its end.
    void onExit() override {
        g_events.push_back(name_ + " exit");
        Layer::onExit();
    }
    ~Probe() override { g_events.push_back(name_ + " destroyed"); }

private:
    std::string name_;
};

Scene* sceneWith(Node* layer) {
    Scene* s = Scene::create();
    s->addChild(layer);
    return s;
}

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { g_events.clear(); }
    // Dropping the director gives the next test a clock that starts at tick 0; the timer test
    // below compares against an absolute tick and relies on it.
    void TearDown() override { Director::purge(); }
    Director* d() { return Director::getInstance(); }
    // A frame is a sixtieth of a second of virtual time, so frames(60) is one second however fast
    // the test runs.
    void frames(int n) {
        for (int i = 0; i < n; ++i) d()->frame();
    }
};

// The whole log is compared, so a callback that is extra, missing or out of order fails the test.
TEST_F(DirectorTest, ReplacementWaitsForTheNextFrameAndDestroysTheOldSceneBeforeTheNewEnters) {
    d()->runWithScene(sceneWith(Probe::create("old")));
    frames(1);
    g_events.clear();
    d()->replaceScene(sceneWith(Probe::create("new")));
    EXPECT_TRUE(g_events.empty()) << "nothing happens until the next frame";
    frames(1);
    std::vector<std::string> want = {"old exit", "old destroyed", "new enter", "new ready"};
    EXPECT_EQ(g_events, want);
}

TEST_F(DirectorTest, LastReplacementWinsAndTheSupersededSceneNeverEnters) {
    d()->runWithScene(sceneWith(Probe::create("old")));
    frames(1);
    d()->replaceScene(sceneWith(Probe::create("first")));
    d()->replaceScene(sceneWith(Probe::create("second")));
    // Cleared after both requests: "first destroyed" is counted below, so the superseded scene has
    // to outlive the second replaceScene call and go only during the frame.
    g_events.clear();
    frames(1);
    std::vector<std::string> want = {"old exit", "old destroyed", "second enter", "second ready"};
    // The superseded scene goes with the frame's pool drain, never having entered.
    ASSERT_GE(g_events.size(), want.size());
    // The size check above keeps begin() + 4 inside the vector. Lines after the fourth are left to
    // the two counts.
    EXPECT_EQ(std::vector<std::string>(g_events.begin(), g_events.begin() + 4), want);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "first destroyed"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "first enter"), 0);
}

// A loading layer that, once entered, builds its target and fades to it, as
// every scene change of the game does.
class Loader : public Layer {
public:
    static Loader* create() {
        auto* l = new Loader();
        l->init();
        l->autorelease();
        return l;
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        Probe* target = Probe::create("target");
        // Delays the target starts while being built count from the fade's start.
        target->runAction(Sequence2(1.0f, [] { g_events.push_back("1s delay fired"); }));
        // This runs inside a frame, so the request waits for the next one. Until then the target
        // has not entered and its action, though already given to it, has not begun to count.
        Director::getInstance()->replaceScene(TransitionFade::create(1.0f, sceneWith(target)));
    }

private:
    // A timed action whose progress t runs up to 1, where fn is called. Set fn before the action
    // runs, since calling an empty std::function throws. It cannot be copied: clone() gives null.
    struct Call : ActionInterval {
        std::function<void()> fn;
        void update(float t) override {
            if (t >= 1) fn();
        }
        Action* clone() const override { return nullptr; }
    };
    // Builds a single action, not a chain: the delay is its duration and fn is its last step.
    static Action* Sequence2(float delay, std::function<void()> fn) {
        auto* c = new Call();
        c->initWithDuration(delay);
        c->fn = std::move(fn);
        c->autorelease();
        return c;
    }
};

TEST_F(DirectorTest, FadeDropsInputAndCountsTheNewScenesDelaysFromItsStart) {
    d()->runWithScene(sceneWith(Probe::create("old")));
    int touches = 0;
    // A keyboard listener on a layer that stays for the whole story would be
    // ideal, but listeners belong to scenes: count on the target instead.
    d()->replaceScene(sceneWith(Loader::create()));
    frames(1);  // the loader enters and asks for the fade
    EXPECT_FALSE(d()->isInTransition());
    frames(1);  // the fade starts: the target enters now
    // A failed ASSERT ends the test here, which matters because the cast below is valid only while
    // the running scene is the fade itself.
    ASSERT_TRUE(d()->isInTransition());
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "target enter"), g_events.end());

    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [&](int, Event*) { ++touches; };
    auto* fade = static_cast<TransitionFade*>(d()->getRunningScene());
    // Child 0 is the target, the one layer sceneWith put in the incoming scene. It has entered, so
    // only the fade can keep keys from this listener.
    d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, fade->inScene()->getChildren()[0]);

    // The frame that started the fade is not counted in its second, so these 59 frames end one
    // short of it. A full key stroke in each shows that input is dropped throughout, not just at
    // the start.
    for (int i = 0; i < 59; ++i) {
        d()->getInputQueue()->pushKey(6, true);
        d()->getInputQueue()->pushKey(6, false);
        frames(1);
    }
    EXPECT_EQ(touches, 0) << "no key reaches a listener during the fade";
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "1s delay fired"), 0);
    frames(1);  // the 60th frame of the fade: it ends, and the 1 s delay fires
    EXPECT_FALSE(d()->isInTransition());
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "1s delay fired"), 1);
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "target ready"), g_events.end());
    // The same strokes as in the loop, now delivered, prove that the listener worked and the zero
    // above was the fade's doing.
    d()->getInputQueue()->pushKey(6, true);
    d()->getInputQueue()->pushKey(6, false);
    frames(1);
    EXPECT_EQ(touches, 1) << "the first key after the fade arrives";
}

TEST_F(DirectorTest, FadeAskedForDuringAFadeTakesOverAndEveryoneLeavesOnce) {
    d()->runWithScene(sceneWith(Probe::create("a")));
    frames(1);
    d()->replaceScene(TransitionFade::create(1.0f, sceneWith(Probe::create("b"))));
    // One frame starts the fade and 29 run it, so b has entered but is not yet ready when c is
    // asked for.
    frames(30);
    Scene* c = sceneWith(Probe::create("c"));
    d()->replaceScene(TransitionFade::create(1.0f, c));
    // One frame to start the second fade and 60 to run it would do; the rest would expose a
    // callback that came twice.
    frames(120);
    EXPECT_EQ(d()->getRunningScene(), c);
    EXPECT_FALSE(d()->isInTransition());
    for (const char* e : {"a exit", "a destroyed", "b enter", "b exit", "b destroyed", "c enter", "c ready"})
        EXPECT_EQ(std::count(g_events.begin(), g_events.end(), e), 1) << e;
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "b ready"), 0) << "b never finished entering";
}

// At 60 frames a second the alarm is due on frame 50 * 60 = 3000, and the repeating timer fires
// 3000 / 6 = 500 times by then. Stopping at 2999 first catches an alarm that is one frame early.
TEST_F(DirectorTest, TimersAreFrameExactOverALongWait) {
    Scene* s = Scene::create();
    d()->runWithScene(s);
    int fired = 0, ticks = 0;
    long long firedAt = -1;
    s->scheduleOnce([&](float) { ++fired; firedAt = d()->ticks(); }, 50.0f, "alarm");
    s->schedule([&](float) { ++ticks; }, 0.1f, "tenth");
    frames(2999);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedAt, 3000);
    EXPECT_EQ(ticks, 500) << "a 0.1 s interval is 6 frames, no drift";
    frames(6000);
    EXPECT_EQ(fired, 1) << "once means once";
}

TEST_F(DirectorTest, DelayStartedByAKeyCountsFromTheFrameAfterIt) {
    Scene* s = Scene::create();
    d()->runWithScene(s);
    long long pressedAt = -1, firedAt = -1;
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyPressed = [&](int, Event*) {
        pressedAt = d()->ticks() + 1;  // delivered at the start of the coming frame
        // With ten frames run, the handler sees tick 10 and notes 11. The timer fires at tick 71,
        // 60 later; counting the key's own frame would give 59.
        s->scheduleOnce([&](float) { firedAt = d()->ticks(); }, 1.0f, "after-key");
    };
    d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, s);
    frames(10);
    d()->getInputQueue()->pushKey(66, true);
    frames(120);
    EXPECT_EQ(firedAt - pressedAt, 60);
}

TEST_F(DirectorTest, StoppedLoopTicksNothingAndDoesNotCatchUp) {
    Scene* s = Scene::create();
    d()->runWithScene(s);
    int fired = 0;
    // 3.5 s is 210 frames: 60 run before the stop, the 3600 stopped ones add nothing, and 149 + 1
    // after the restart complete it.
    s->scheduleOnce([&](float) { ++fired; }, 3.5f, "handover");
    frames(60);
    d()->stopAnimation();
    frames(3600);
    EXPECT_EQ(fired, 0);
    d()->startAnimation();
    frames(149);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1) << "2.5 s after the return";
}

TEST_F(DirectorTest, NodeOffTheStageIsPausedUntilItEnters) {
    Scene* s = Scene::create();
    d()->runWithScene(s);
    // The RefPtr keeps the node alive through the 100 frames in which it has no parent. Its 0.5 s
    // then takes 29 + 1 frames from addChild, with none of the earlier wait counted.
    RefPtr<Node> n(Node::create());
    int fired = 0;
    n->scheduleOnce([&](float) { ++fired; }, 0.5f, "k");
    frames(100);
    EXPECT_EQ(fired, 0) << "a node that is not on the stage waits";
    s->addChild(n.get());
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
}

// An update that unschedules itself and removes (and so frees) its own node.
class SelfRemover : public Node {
public:
    // The destructor writes through gone, so it must not be null and must outlive the node.
    static SelfRemover* create(bool* gone) {
        auto* n = new SelfRemover();
        n->gone_ = gone;
        n->autorelease();
        return n;
    }
    void update(float) override {
        unscheduleUpdate();
        // The scene's reference goes here, so whoever is running this callback must hold the node
        // until it returns; the write to steps_ below touches freed memory otherwise.
        removeFromParent();
        steps_++;  // still alive for the rest of its own callback
    }
    ~SelfRemover() override { *gone_ = true; }

private:
    bool* gone_ = nullptr;
    int steps_ = 0;
};

TEST_F(DirectorTest, ObjectsFreedInsideTheirOwnCallbacksStayAliveUntilTheyReturn) {
    Scene* s = Scene::create();
    d()->runWithScene(s);
    bool gone = false;
    auto* n = SelfRemover::create(&gone);
    s->addChild(n);
    n->scheduleUpdate();
    // A timer that removes its node, freeing it, inside the call.
    Node* t = Node::create();
    s->addChild(t);
    // A delay of 0 still waits for the next frame instead of firing inside scheduleOnce.
    t->scheduleOnce([t](float) { t->removeFromParent(); }, 0, "bye");
    frames(1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(s->getChildrenCount(), 0u);
    // Both nodes are gone by now, so a timer or update entry left behind would be run on freed
    // memory in these frames.
    frames(5);
}

TEST_F(DirectorTest, PurgeLetsGoOfNodesThatOnlyTheirActionsHeld) {
    d()->runWithScene(sceneWith(Probe::create("stage")));
    // Never put on the stage: its action is all that keeps it.
    Probe::create("unshown")->runAction(DelayTime::create(5));
    // The frame drains the pool, which leaves the action as the node's only holder. Off the stage
    // the action does not advance, so its 5 s never run out.
    frames(1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "unshown destroyed"), 0);
    // TearDown purges again after this, so a second purge in a row has to be harmless.
    Director::purge();
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "unshown destroyed"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "stage destroyed"), 1);
}

TEST_F(DirectorTest, VisibleSizeFollowsTheWindowAspectWithAFixedHeight) {
    View view("", Size(2048, 1152));
    d()->setOpenGLView(&view);
    // Only the height of 768 is kept. The width follows the window's 16:9 shape, 768 * 2048 / 1152
    // = 1365.33, and the 1024 has no effect on it.
    d()->setDesignResolutionSize(1024, 768, ResolutionPolicy::FixedHeight);
    EXPECT_FLOAT_EQ(d()->getVisibleSize().height, 768);
    EXPECT_FLOAT_EQ(d()->getVisibleSize().width, 768.0f * 2048 / 1152);
    // The view lives on this function's stack and the director is purged only later, in TearDown,
    // so it must let go of the pointer first.
    d()->setOpenGLView(nullptr);
}

}  // namespace

namespace {

// Part of a frame counts as a whole one: 0.001 s is 0.06 frames and gives 1. Float error must not:
// 0.1f is slightly more than 0.1, yet has to give 6, not 7.
TEST(FramesForTest, FloatDurationsBecomeTheFramesTheySay) {
    struct Case {
        float seconds;
        int frames;
    } cases[] = {{0.0f, 0}, {0.1f, 6}, {0.15f, 9}, {0.2f, 12}, {1.2f, 72}, {1.25f, 75}, {3.5f, 210},
                 {50.0f, 3000}, {0.001f, 1}, {1.0f / 60 + 0.001f, 2}};
    for (const Case& c : cases) EXPECT_EQ(framesFor(c.seconds), c.frames) << c.seconds;
}

}  // namespace
