// Touch and key dispatch: who is asked first, who keeps a finger, and what
// survives handlers that change the tree under the dispatcher's feet.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        d()->runWithScene(scene_);
    }
    void TearDown() override { Director::purge(); }

    Director* d() { return Director::getInstance(); }
    EventDispatcher* dispatcher() { return d()->getEventDispatcher(); }
    void frame() { d()->frame(); }
    void down(int id = 0, Vec2 at = {10, 10}) { d()->getInputQueue()->pushTouch(id, TouchPhase::Began, at); }
    void move(int id = 0, Vec2 at = {20, 20}) { d()->getInputQueue()->pushTouch(id, TouchPhase::Moved, at); }
    void up(int id = 0, Vec2 at = {20, 20}) { d()->getInputQueue()->pushTouch(id, TouchPhase::Ended, at); }
    void cancel(int id = 0) { d()->getInputQueue()->pushTouch(id, TouchPhase::Cancelled, {}); }
    void tap(int id = 0) { down(id); up(id); frame(); }

    Node* addNode(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    // A one-by-one listener that writes "name phase" (with the finger's id
    // when it is not 0) into the log.
    EventListenerTouchOneByOne* record(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        auto note = [this, name](const char* phase, Touch* t) {
            log_.push_back(name + " " + phase + (t->getId() ? " " + std::to_string(t->getId()) : ""));
        };
        l->onTouchBegan = [note, claim](Touch* t, Event*) { note("began", t); return claim; };
        l->onTouchMoved = [note](Touch* t, Event*) { note("moved", t); };
        l->onTouchEnded = [note](Touch* t, Event*) { note("ended", t); };
        l->onTouchCancelled = [note](Touch* t, Event*) { note("cancelled", t); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    Scene* scene_ = nullptr;
    std::vector<std::string> log_;
    std::map<Node*, EventListenerTouchOneByOne*> listener_;
    // Removed without clean-up and kept: its listeners stay, inert.
    void offStage(Node* node) {
        kept_.emplace_back(node);
        node->removeFromParentAndCleanup(false);
    }
    std::vector<RefPtr<Node>> kept_;
};

using Log = std::vector<std::string>;

TEST_F(InputTest, GlobalOrderFirstThenTheNodeDrawnOnTopFirst) {
    Node* back = addNode(scene_, 0);
    Node* behindBack = addNode(back, -1);  // drawn before its parent
    Node* front = addNode(scene_, 1);
    Node* onFront = addNode(front, 0);
    Node* lateSibling = addNode(scene_, 1);  // same z, later: drawn above front
    Node* overlay = addNode(scene_, -5);
    overlay->setGlobalZOrder(10);
    Node* underlay = addNode(scene_, 5);
    underlay->setGlobalZOrder(-1);
    for (auto [node, name] : {std::pair<Node*, const char*>{back, "back"}, {behindBack, "behindBack"},
                              {front, "front"}, {onFront, "onFront"}, {lateSibling, "late"},
                              {overlay, "overlay"}, {underlay, "underlay"}, {scene_, "scene"}})
        record(node, name, false, false);

    down();
    frame();
    EXPECT_EQ(log_, (Log{"overlay began", "late began", "onFront began", "front began", "back began",
                         "behindBack began", "scene began", "underlay began"}));

    // Reordering counts from the next touch on.
    log_.clear();
    scene_->reorderChild(back, 3);
    up();
    down(1);
    frame();
    EXPECT_EQ(log_, (Log{"overlay began 1", "back began 1", "behindBack began 1", "late began 1",
                         "onFront began 1", "front began 1", "scene began 1", "underlay began 1"}));
}

// The order is kept from one touch to the next: every change that moves a
// node in the drawing order must still reach it.
TEST_F(InputTest, KeptOrderFollowsEveryChangeOfWhereListenersAreDrawn) {
    struct Case {
        const char* change;
        std::function<void(Node* a, Node* b, Node* holder)> apply;
        Log expected;  // a and b asked, in order, after the change
    };
    const Case cases[] = {
        {"nothing", [](Node*, Node*, Node*) {}, {"b began", "a began"}},
        {"local z", [](Node*, Node* b, Node*) { b->setLocalZOrder(-1); }, {"a began", "b began"}},
        {"global z", [](Node* a, Node*, Node*) { a->setGlobalZOrder(1); }, {"a began", "b began"}},
        {"an ancestor's z", [](Node*, Node*, Node* holder) { holder->setLocalZOrder(2); },
         {"a began", "b began"}},
        {"moved under another parent",
         [](Node*, Node* b, Node* holder) {
             RefPtr<Node> keep(b);
             b->removeFromParentAndCleanup(false);
             holder->addChild(b, -1);
         },
         {"a began", "b began"}},
        {"taken off the stage", [this](Node*, Node* b, Node*) { offStage(b); }, {"a began"}},
        {"its subtree taken off the stage", [this](Node*, Node*, Node* holder) { offStage(holder); }, {"b began"}},
        {"disabled", [this](Node*, Node* b, Node*) { listener_[b]->setEnabled(false); }, {"a began"}},
        {"a new scene", [this](Node*, Node*, Node*) {
             d()->replaceScene(Scene::create());
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Director::purge();
        SetUp();
        listener_.clear();
        // The scene holds `holder` (z 0, holding a) and b (z 1, drawn above).
        Node* holder = addNode(scene_, 0);
        Node* a = addNode(holder, 0);
        Node* b = addNode(scene_, 1);
        listener_[a] = record(a, "a", false, false);
        listener_[b] = record(b, "b", false, false);
        tap();  // the order is worked out and kept
        log_.clear();
        c.apply(a, b, holder);
        frame();
        tap();
        Log began;
        for (const std::string& line : log_)
            if (line.find("began") != std::string::npos) began.push_back(line);
        EXPECT_EQ(began, c.expected);
    }
}

// Who is asked is settled as a touch begins: a listener a handler brings to
// life waits for the next touch, like one it adds.
TEST_F(InputTest, AListenerEnabledOrResumedDuringADispatchIsAskedFromTheNextTouch) {
    Node* low = addNode(scene_, 0);
    Node* high = addNode(scene_, 1);
    EventListenerTouchOneByOne* lowListener = record(low, "low", false, false);
    lowListener->setEnabled(false);
    low->pause();
    auto* waker = EventListenerTouchOneByOne::create();
    waker->onTouchBegan = [&, lowListener](Touch*, Event*) {
        log_.push_back("high began");
        lowListener->setEnabled(true);
        low->resume();
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(waker, high);
    tap();
    tap();
    EXPECT_EQ(log_, (Log{"high began", "high began", "low began"}));
}

TEST_F(InputTest, OnlyTheClaimerFollowsAFingerAndASwallowerHidesItFromTheRest) {
    struct Case {
        const char* name;
        bool topClaims, topSwallows;
        Log expected;
    };
    const Case cases[] = {
        {"top ignores", false, false,
         {"top began", "bottom began", "bottom moved", "bottom ended"}},
        {"top claims, lets through", true, false,
         {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}},
        {"top claims and swallows", true, true, {"top began", "top moved", "top ended"}},
        // Swallowing without claiming hides nothing.
        {"top swallows, not claiming", false, true,
         {"top began", "bottom began", "bottom moved", "bottom ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director::purge();
        SetUp();
        log_.clear();
        record(addNode(scene_, 0), "bottom", true, false);
        record(addNode(scene_, 1), "top", c.topClaims, c.topSwallows);
        down();
        frame();
        move();
        frame();
        up();
        frame();
        EXPECT_EQ(log_, c.expected);
    }
}

TEST_F(InputTest, FingersAreFollowedSeparatelyAndACancelEndsTheClaim) {
    Node* left = addNode(scene_, 0);
    Node* right = addNode(scene_, 1);
    auto* l = record(left, "left", true, true);
    auto* r = record(right, "right", false, true);
    // The right one claims only finger 1.
    r->onTouchBegan = [this](Touch* t, Event*) {
        log_.push_back("right began " + std::to_string(t->getId()));
        return t->getId() == 1;
    };
    (void)l;
    down(0);
    down(1);
    frame();
    move(0);
    move(1);
    frame();
    cancel(1);
    move(1);  // after its cancel the finger is unknown
    up(0);
    frame();
    EXPECT_EQ(log_, (Log{"right began 0", "left began", "right began 1", "left moved", "right moved 1",
                         "right cancelled 1", "left ended"}));
}

TEST_F(InputTest, TouchesCarryStartPreviousAndCurrentLocations) {
    Vec2 start, previous, now;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchEnded = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        now = t->getLocation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene_);
    down(0, {1, 2});
    frame();
    move(0, {3, 4});
    move(0, {5, 6});
    frame();
    up(0, {7, 8});
    frame();
    EXPECT_EQ(start, Vec2(1, 2));
    EXPECT_EQ(previous, Vec2(5, 6));
    EXPECT_EQ(now, Vec2(7, 8));
}

TEST_F(InputTest, AListenerIsLiveOnlyWhileItsNodeIsOnTheStageAndNotPaused) {
    // A popup registers its listener before it is shown.
    RefPtr<Node> popup = Node::create();
    record(popup.get(), "popup", true, true);
    tap();
    EXPECT_TRUE(log_.empty());

    scene_->addChild(popup.get());
    tap();
    EXPECT_EQ(log_, (Log{"popup began", "popup ended"}));

    log_.clear();
    popup->pause();
    tap();
    EXPECT_TRUE(log_.empty()) << "paused";
    popup->resume();

    popup->removeFromParentAndCleanup(false);
    tap();
    EXPECT_TRUE(log_.empty()) << "off the stage";
    scene_->addChild(popup.get());
    tap();
    EXPECT_EQ(log_, (Log{"popup began", "popup ended"})) << "kept through a removal without clean-up";

    log_.clear();
    popup->removeFromParent();  // with clean-up: the listener is gone for good
    scene_->addChild(popup.get());
    tap();
    EXPECT_TRUE(log_.empty());
}

TEST_F(InputTest, ListenersAddedOrRemovedDuringADispatchTakeEffectSafely) {
    Node* low = addNode(scene_, 0);
    Node* high = addNode(scene_, 2);
    auto* lowListener = record(low, "low", true, false);
    auto* remover = EventListenerTouchOneByOne::create();
    int added = 0;
    remover->onTouchBegan = [&, lowListener](Touch*, Event*) {
        log_.push_back("high began");
        dispatcher()->removeEventListener(lowListener);
        // A newcomer on top: it is asked from the next touch on.
        if (added++ == 0) record(addNode(scene_, 3), "newcomer", false, false);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(remover, high);
    tap();
    tap();
    EXPECT_EQ(log_, (Log{"high began", "newcomer began", "high began"}));
}

TEST_F(InputTest, AHandlerMayRemoveAndFreeItsOwnNode) {
    // The node is held by the scene only: removing it frees it as soon as
    // the dispatcher lets go. AddressSanitizer watches the rest.
    Node* doomed = addNode(scene_, 1);
    Node* below = addNode(scene_, 0);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&log = log_](Touch* t, Event*) {
        log.push_back("doomed began");
        return t->getId() == 0;
    };
    l->onTouchEnded = [doomed, &log = log_](Touch*, Event*) {
        doomed->removeFromParent();
        // Still ours to look at until the handler returns.
        log.push_back(doomed->isRunning() ? "doomed still running" : "doomed ended after removing itself");
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, doomed);
    // And a second listener on the same node, after the first: never asked.
    record(doomed, "sibling listener", true, false);
    record(below, "below", true, false);
    down();
    frame();
    up();
    frame();
    EXPECT_EQ(log_, (Log{"doomed began", "sibling listener began", "below began",
                         "doomed ended after removing itself", "below ended"}));
    EXPECT_EQ(scene_->getChildrenCount(), 1u);

    // Removed in the begin handler, the node's claim dies with it.
    log_.clear();
    Node* quick = addNode(scene_, 1);
    auto* q = EventListenerTouchOneByOne::create();
    q->onTouchBegan = [quick](Touch*, Event*) {
        quick->removeFromParent();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(q, quick);
    tap();
    EXPECT_EQ(log_, (Log{"below began", "below ended"}));
}

TEST_F(InputTest, AllAtOnceListenersGetTheTouchesNobodySwallowed) {
    Node* swallower = addNode(scene_, 1);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [](Touch* t, Event*) { return t->getId() == 1; };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, swallower);

    std::vector<std::vector<int>> began, ended;
    auto* all = EventListenerTouchAllAtOnce::create();
    auto ids = [](const std::vector<Touch*>& ts) {
        std::vector<int> out;
        for (Touch* t : ts) out.push_back(t->getId());
        return out;
    };
    all->onTouchesBegan = [&](const std::vector<Touch*>& ts, Event*) { began.push_back(ids(ts)); };
    all->onTouchesEnded = [&](const std::vector<Touch*>& ts, Event*) { ended.push_back(ids(ts)); };
    // Even an all-at-once listener drawn on top comes after the one-by-one ones.
    dispatcher()->addEventListenerWithSceneGraphPriority(all, addNode(scene_, 9));

    down(0);
    down(1);
    down(2);
    frame();
    up(0);
    up(1);
    up(2);
    frame();
    EXPECT_EQ(began, (std::vector<std::vector<int>>{{0, 2}}));
    EXPECT_EQ(ended, (std::vector<std::vector<int>>{{0, 2}}));
}

TEST_F(InputTest, EveryLiveKeyboardListenerGetsTheKeyInPriorityOrder) {
    std::vector<std::string> keys;
    auto listen = [&](Node* node, const std::string& name) {
        auto* k = EventListenerKeyboard::create();
        k->onKeyPressed = [&keys, name](int code, Event*) { keys.push_back(name + " down " + std::to_string(code)); };
        k->onKeyReleased = [&keys, name](int code, Event*) { keys.push_back(name + " up " + std::to_string(code)); };
        dispatcher()->addEventListenerWithSceneGraphPriority(k, node);
    };
    listen(addNode(scene_, 0), "floor");
    listen(addNode(scene_, 5), "popup");
    RefPtr<Node> offStage = Node::create();
    listen(offStage.get(), "unshown");
    d()->getInputQueue()->pushKey(kKeyBack, true);
    d()->getInputQueue()->pushKey(kKeyBack, false);
    frame();
    EXPECT_EQ(keys, (std::vector<std::string>{"popup down 6", "floor down 6", "popup up 6", "floor up 6"}));
}

// A handler may dispatch again (a touch that acts like the back key, a
// test driving the game): the inner dispatch has lists of its own, and the
// outer one goes on with its fingers and listeners as they were.
TEST_F(InputTest, ADispatchInsideAHandlerLeavesTheOuterOneAsItWas) {
    Node* below = addNode(scene_, 0);
    record(below, "below", true, false);
    Node* above = addNode(scene_, 1);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch* t, Event*) {
        log_.push_back("above began " + std::to_string(t->getId()));
        dispatcher()->dispatchKey(kKeyBack, true);
        Touch* inner = Touch::create(7, {5, 5});
        dispatcher()->dispatchTouches(TouchPhase::Cancelled, {inner});
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, above);
    auto* k = EventListenerKeyboard::create();
    k->onKeyPressed = [this](int code, Event*) { log_.push_back("key " + std::to_string(code)); };
    dispatcher()->addEventListenerWithSceneGraphPriority(k, above);

    down(1);
    down(2);
    frame();
    EXPECT_EQ(log_, (Log{"above began 1", "key 6", "below began 1", "above began 2", "key 6", "below began 2"}));
}

TEST_F(InputTest, FingersAcrossAFadeReachNobodyHalfWay) {
    // Finger 0 goes down on the old scene and lifts during the fade;
    // finger 1 goes down during the fade and lifts after it.
    record(addNode(scene_), "old", true, false);
    down(0);
    frame();

    Scene* next = Scene::create();
    record(addNode(next), "new", true, false);
    d()->replaceScene(TransitionFade::create(1.0f, next));
    frame();
    ASSERT_TRUE(d()->isInTransition());
    down(1);
    up(0);
    frame();
    while (d()->isInTransition()) frame();
    move(1);
    up(1);
    frame();
    EXPECT_EQ(log_, (Log{"old began"}));
    EXPECT_EQ(d()->getInputQueue()->activeTouchCount(), 0u);

    // Both ids work normally afterwards.
    log_.clear();
    tap(0);
    tap(1);
    EXPECT_EQ(log_, (Log{"new began", "new ended", "new began 1", "new ended 1"}));
}

TEST_F(InputTest, AFingerHeldThroughAFadeReachesNoOneInTheNewScene) {
    record(addNode(scene_), "old", true, false);
    down(0);
    frame();

    Scene* next = Scene::create();
    record(addNode(next), "new", true, false);
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesMoved = [this](const std::vector<Touch*>&, Event*) { log_.push_back("new all moved"); };
    all->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) { log_.push_back("new all ended"); };
    dispatcher()->addEventListenerWithSceneGraphPriority(all, addNode(next));
    d()->replaceScene(TransitionFade::create(1.0f, next));
    frame();
    while (d()->isInTransition()) frame();
    // The finger never moved during the fade; it moves and lifts after it.
    move(0);
    up(0);
    frame();
    EXPECT_EQ(log_, (Log{"old began"}));
    EXPECT_EQ(d()->getInputQueue()->activeTouchCount(), 0u);
}

TEST_F(InputTest, AClaimerThatRemovesItselfWhileClaimingStillSwallows) {
    record(addNode(scene_, 0), "below", true, false);
    Node* closer = addNode(scene_, 1);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [closer](Touch*, Event*) {
        closer->removeFromParent();  // a popup that closes on the touch it takes
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, closer);
    tap();
    EXPECT_TRUE(log_.empty()) << "the touch it claimed went no further";
    tap();
    EXPECT_EQ(log_, (Log{"below began", "below ended"}));
}

TEST_F(InputTest, AFingerThatGoesDownAgainWithoutLiftingIsCancelledFirst) {
    record(addNode(scene_), "node", true, false);
    down(0);
    frame();
    down(0);
    up(0);
    frame();
    EXPECT_EQ(log_, (Log{"node began", "node cancelled", "node began", "node ended"}));
}

}  // namespace
