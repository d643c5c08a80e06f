// The node tree: draw order, geometry and the life of children.
#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

// Builds small node trees by hand and checks the order they are visited in, their boxes and
// coordinates, and how long nodes and their timers live. The first two tests need no running
// scene; the last two hand one to the shared Director and step it a frame at a time. Purging after
// each test keeps one scene from running on into the next.
class NodeTest : public ::testing::Test {
protected:
    void TearDown() override { Director::purge(); }
};

TEST_F(NodeTest, DrawOrderIsNegativeChildrenThenNodeThenTheRestWithArrivalBreakingTies) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* e = Node::create();
    a->setTag(1), b->setTag(2), c->setTag(3), e->setTag(4);
    root->setTag(0);
    root->addChild(a, 5);
    root->addChild(b, -1);
    root->addChild(c, 5);
    root->addChild(e, 2147483647);
    std::vector<int> order;
    // Tag 2 has the only negative order, so it precedes the root (0); tags 1 and 3 tie at 5 and
    // keep the order they were added.
    root->visitInDrawOrder([&](Node* n) { order.push_back(n->getTag()); }, true);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1, 3, 4}));
    c->setVisible(false);
    order.clear();
    root->visitInDrawOrder([&](Node* n) { order.push_back(n->getTag()); }, true);
    EXPECT_EQ(order, (std::vector<int>{2, 0, 1, 4}));
}

TEST_F(NodeTest, BoundingBoxAndSpaceConversionFollowAnchorScaleAndRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(10, 10);
    n->setScale(2);
    parent->addChild(n);
    // The box is in the parent's space, so the parent's (100, 50) plays no part: 40 x 20 doubled
    // is 80 x 40, and half of that back from (10, 10) gives (-30, -10).
    Rect box = n->getBoundingBox();
    EXPECT_FLOAT_EQ(box.minX(), -30);
    EXPECT_FLOAT_EQ(box.minY(), -10);
    EXPECT_FLOAT_EQ(box.size.width, 80);
    EXPECT_FLOAT_EQ(box.size.height, 40);
    // The world point at the node's centre is its anchor.
    Vec2 local = n->convertToNodeSpace(Vec2(110, 60));
    // Local units ignore the node's own scale: the centre is half of 40 x 20, not of 80 x 40.
    EXPECT_NEAR(local.x, 20, 1e-4);
    EXPECT_NEAR(local.y, 10, 1e-4);
    EXPECT_NEAR(n->convertToNodeSpaceAR(Vec2(110, 60)).x, 0, 1e-4);
    // A quarter turn swaps the scaled sides, 80 x 40 to 40 x 80.
    n->setRotation(90);
    box = n->getBoundingBox();
    EXPECT_NEAR(box.size.width, 40, 1e-3);
    EXPECT_NEAR(box.size.height, 80, 1e-3);
    EXPECT_TRUE(Rect(0, 0, 10, 10).containsPoint(Vec2(10, 10))) << "edges are inside";
    parent->addChild(Node::create());
}

TEST_F(NodeTest, ChildAddedToARunningParentEntersAtOnceAndRemovalWithCleanupStopsItsTimers) {
    Scene* s = Scene::create();
    Director::getInstance()->runWithScene(s);
    Node* n = Node::create();
    s->addChild(n);
    EXPECT_TRUE(n->isRunning());
    int calls = 0;
    n->schedule([&](float) { ++calls; }, "tick");
    Director::getInstance()->frame();
    EXPECT_EQ(calls, 1);
    // Removal drops the parent's reference, so the test holds one until the node is back in the
    // scene.
    n->retain();
    n->removeFromParent();
    EXPECT_FALSE(n->isRunning());
    EXPECT_FALSE(n->isScheduled("tick"));
    // Running again would wake a timer that was merely paused; the count must stay at 1.
    s->addChild(n);
    n->release();
    Director::getInstance()->frame();
    EXPECT_EQ(calls, 1) << "clean-up ended its timers for good";
}

TEST_F(NodeTest, AutoreleasedObjectsGoWithTheFramesDrainUnlessHeld) {
    Scene* s = Scene::create();
    Director::getInstance()->runWithScene(s);
    Node* kept = Node::create();
    s->addChild(kept);
    Node* loose = Node::create();
    loose->retain();
    // The drain takes back the reference from create(), leaving one each: the scene's on `kept`,
    // the test's on `loose`.
    Director::getInstance()->frame();
    EXPECT_EQ(kept->referenceCount(), 1);
    EXPECT_EQ(loose->referenceCount(), 1);
    loose->release();
}

}  // namespace
