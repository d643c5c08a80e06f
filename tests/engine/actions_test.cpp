// Actions on the virtual clock: every step is one frame of the director.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/actions.h"
#include "engine/action/easing.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace engine {
void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

namespace {

// A node that reports its own destruction.
class Probe : public Node {
public:
    static Probe* create(bool* destroyed) {
        auto* p = new Probe();
        p->destroyed_ = destroyed;
        p->init();
        p->autorelease();
        return p;
    }
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    bool* destroyed_ = nullptr;
};

class ActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        Director::getInstance()->frame();
        node_ = Node::create();
        scene_->addChild(node_);
    }
    void TearDown() override { Director::purge(); }

    // Runs n frames; returns the frame count since the fixture started them.
    int frames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::getInstance()->frame();
            ++frame_;
        }
        return frame_;
    }
    CallFunc* mark(const char* what) {
        return CallFunc::create([this, what] { log_.push_back(std::string(what) + "@" + std::to_string(frame_ + 1)); });
    }

    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
    int frame_ = 0;  // frames run so far by frames()
    std::vector<std::string> log_;
};

TEST_F(ActionsTest, SequenceRunsCallsOnTheFrameTheirDelaysEnd) {
    // 60 frames of delay: the call comes on the 60th step, in the same frame.
    node_->runAction(Sequence::create({DelayTime::create(1), mark("a")}));
    frames(59);
    EXPECT_TRUE(log_.empty());
    frames(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"a@60"}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    // A leading call takes no time, calls in a row share a frame, and null
    // entries are skipped.
    log_.clear();
    RefPtr<Sequence> seq = Sequence::create(
        {mark("lead"), DelayTime::create(1), mark("b"), nullptr, mark("c"), DelayTime::create(0.5f), mark("d")});
    EXPECT_EQ(seq->frames(), 90);
    node_->runAction(seq.get());
    frames(90);
    EXPECT_EQ(log_, (std::vector<std::string>{"lead@61", "b@120", "c@120", "d@150"}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, MovesOnOneNodeAddUp) {
    node_->runAction(MoveBy::create(1, Vec2(100, 0)));
    node_->runAction(MoveTo::create(1, Vec2(0, 200)));
    node_->runAction(JumpBy::create(1, Vec2(10, 0), 50, 2));
    frames(15);  // a quarter: the jump is at the top of its first arc
    EXPECT_FLOAT_EQ(node_->getPositionX(), 25 + 2.5f);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 50 + 50);
    frames(15);  // half-way: the jump lands between its arcs
    EXPECT_FLOAT_EQ(node_->getPositionX(), 50 + 5);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 100);
    frames(30);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 110);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 200);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, MoveStartedMidwayStartsFromWhereTheNodeIs) {
    node_->runAction(MoveBy::create(1, Vec2(100, 0)));
    frames(30);
    ASSERT_FLOAT_EQ(node_->getPositionX(), 50);
    // The move-to measures its way from (50, 0); the move-by still adds its
    // last 50 on top.
    node_->runAction(MoveTo::create(0.5f, Vec2(200, 100)));
    frames(15);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 125 + 25);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 50);
    frames(15);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 250);
    EXPECT_FLOAT_EQ(node_->getPositionY(), 100);

    // The game moving the node by hand carries the running move along.
    node_->setPosition(0, 0);
    node_->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(30);
    node_->setPositionX(node_->getPositionX() + 1000);
    frames(30);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 1060);
}

TEST_F(ActionsTest, BounceOutDropLandsExactlyOnTargetAndNeverPassesIt) {
    // The popup drop: from above the screen to its centre in 0.8 s.
    node_->setPosition(512, 768 + 400);
    node_->runAction(EaseBounceOut::create(MoveTo::create(0.8f, Vec2(512, 384))));
    std::vector<float> ys;
    for (int i = 0; i < 48; ++i) {
        frames(1);
        ys.push_back(node_->getPositionY());
        EXPECT_GE(ys.back(), 384) << "frame " << i + 1;
        EXPECT_EQ(node_->getPositionX(), 512);
    }
    EXPECT_EQ(ys.back(), 384) << "exactly on target at the end";
    EXPECT_GT(ys[46], 384) << "still bouncing one frame before";
    // Four arcs: it comes down near the target three times before landing.
    int bounces = 0;
    for (size_t i = 1; i + 1 < ys.size(); ++i)
        if (ys[i] < ys[i - 1] && ys[i] < ys[i + 1]) ++bounces;
    EXPECT_EQ(bounces, 3);
    frames(10);
    EXPECT_EQ(node_->getPositionY(), 384);

    // The curve itself stays within 0..1 everywhere, arc edges included.
    for (int i = 0; i <= 100000; ++i) {
        float v = easing::bounceOut(static_cast<float>(i) / 100000);
        ASSERT_LE(v, 1.0f) << i;
        ASSERT_GE(v, 0.0f) << i;
    }
    for (float edge : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) EXPECT_NEAR(easing::bounceOut(edge), 1, 1e-6);
}

TEST_F(ActionsTest, BackOutOvershootsAndEaseInFollowsThePowerCurve) {
    // The scale-in popup: from half size, past full size, back to exactly 1,
    // fading in alongside.
    node_->setScale(0.5f);
    node_->setOpacity(0);
    node_->runAction(Spawn::create({EaseBackOut::create(ScaleTo::create(0.3f, 1)), FadeIn::create(0.3f)}));
    float peak = 0;
    for (int i = 0; i < 18; ++i) {
        frames(1);
        peak = std::max(peak, node_->getScale());
    }
    EXPECT_GT(peak, 1.04f);
    EXPECT_EQ(node_->getScaleX(), 1);
    EXPECT_EQ(node_->getScaleY(), 1);
    EXPECT_EQ(node_->getOpacity(), 255);

    // Ease-in with rate 2: a quarter of the way at half time.
    node_->setPosition(0, 0);
    node_->runAction(EaseIn::create(MoveBy::create(1, Vec2(400, 0)), 2));
    frames(30);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 100);
    frames(30);
    EXPECT_EQ(node_->getPositionX(), 400);

    // An eased sequence still runs every child once, the call included.
    node_->setPosition(0, 0);
    node_->runAction(EaseIn::create(
        Sequence::create({MoveBy::create(0.5f, Vec2(100, 0)), mark("mid"), MoveBy::create(0.5f, Vec2(0, 100))}), 2));
    frames(60);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 100));
    ASSERT_EQ(log_.size(), 1u);
}

TEST_F(ActionsTest, ChangesEndExactlyOnTheirTargets) {
    // The knob's wiggle: rotate to -10, 5, 0, each 0.15 s (9 frames).
    node_->runAction(
        Sequence::create({RotateTo::create(0.15f, -10), RotateTo::create(0.15f, 5), RotateTo::create(0.15f, 0)}));
    frames(9);
    EXPECT_EQ(node_->getRotation(), -10);
    frames(9);
    EXPECT_EQ(node_->getRotation(), 5);
    frames(9);
    EXPECT_EQ(node_->getRotation(), 0);

    // The short way round: 350 to 10 turns forward through 360.
    node_->setRotation(350);
    node_->runAction(RotateTo::create(1, 10));
    frames(30);
    EXPECT_FLOAT_EQ(node_->getRotation(), 360);
    frames(30);
    EXPECT_EQ(node_->getRotation(), 10);

    node_->setScale(1);
    node_->runAction(Sequence::create({ScaleTo::create(0.3f, 0.75f), ScaleBy::create(0.2f, 2, 4)}));
    node_->runAction(FadeTo::create(0.5f, 100));
    frames(18);
    EXPECT_EQ(node_->getScale(), 0.75f);
    frames(12);
    EXPECT_EQ(node_->getScaleX(), 1.5f);
    EXPECT_EQ(node_->getScaleY(), 3.0f);
    EXPECT_EQ(node_->getOpacity(), 100);

    node_->runAction(Sequence::create({Hide::create(), Place::create(Vec2(7, 8))}));
    frames(1);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getPosition(), Vec2(7, 8));
    node_->runAction(Show::create());
    frames(1);
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(ActionsTest, ReversedSequenceUndoesItsChildrenInReverseOrder) {
    RefPtr<Sequence> seq = Sequence::create({MoveBy::create(0.5f, Vec2(100, 0)), mark("call"), ScaleBy::create(0.5f, 2),
                                      RotateBy::create(0.5f, 90), JumpBy::create(0.5f, Vec2(0, 40), 30, 1)});
    RefPtr<Sequence> back = seq->reverse();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frames(), seq->frames());
    node_->runAction(seq.get());
    frames(120);
    EXPECT_EQ(node_->getPosition(), Vec2(100, 40));
    EXPECT_EQ(node_->getScale(), 2);
    EXPECT_EQ(node_->getRotation(), 90);

    log_.clear();
    node_->runAction(back.get());
    frames(30);  // the jump down first
    EXPECT_EQ(node_->getPosition(), Vec2(100, 0));
    frames(60);  // the turn and the scale undone; the call comes next
    EXPECT_EQ(node_->getRotation(), 0);
    EXPECT_EQ(node_->getScale(), 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"call@210"}));
    frames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(0, 0));

    // A clone runs the same changes again, on its own.
    Node* other = Node::create();
    scene_->addChild(other);
    other->runAction(seq->clone());
    frames(120);
    EXPECT_EQ(other->getPosition(), Vec2(100, 40));

    // A sequence with a child that has no way back has none either.
    EXPECT_EQ(Sequence::create({MoveTo::create(1, Vec2(1, 1)), DelayTime::create(1)})->reverse(), nullptr);
}

TEST_F(ActionsTest, ActionsThatRemoveTheirOwnNodeAreSafe) {
    // Remove-self: the node leaves with clean-up and is freed at the drain.
    bool gone = false;
    Probe* p = Probe::create(&gone);
    scene_->addChild(p);
    p->runAction(Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), mark("after remove")}));
    p->runAction(MoveBy::create(1, Vec2(5, 5)));
    frames(6);
    EXPECT_TRUE(gone);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    EXPECT_TRUE(log_.empty()) << "nothing runs on for a node that left the stage";

    // A call that removes its own target, and the call's own captures are
    // still there after the node and its actions went.
    bool gone2 = false;
    Probe* q = Probe::create(&gone2);
    scene_->addChild(q);
    std::string note = "still here";
    q->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([q, note, this] {
                                       q->removeFromParent();
                                       log_.push_back(note);
                                   }),
                                   mark("never")}));
    frames(6);
    EXPECT_TRUE(gone2);
    EXPECT_EQ(log_, (std::vector<std::string>{"still here"}));

    // A call whose function drops the last reference to the action itself.
    RefPtr<CallFunc> holder;
    std::string seen;
    holder = CallFunc::create([&holder, &seen, text = std::string(64, 'x')] {
        holder.reset();
        seen = text;
    });
    frames(1);  // drains the pool: only the holder keeps the call now
    holder->startWithTarget(node_);
    CallFunc* raw = holder.get();
    raw->step();
    EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST_F(ActionsTest, ActionStoppedFromItsOwnCallDoesNothingMore) {
    // Each way of stopping, from a call inside the action: what follows the
    // call in the same frame must not run, and the node stays where it is.
    struct Case {
        const char* name;
        std::function<void(Node*, Action*)> stop;
    };
    const Case cases[] = {
        {"stop all", [](Node* n, Action*) { n->stopAllActions(); }},
        {"stop this one", [](Node* n, Action* a) { n->stopAction(a); }},
        {"stop by tag", [](Node* n, Action*) { n->stopActionByTag(7); }},
    };
    for (const Case& c : cases) {
        log_.clear();
        node_->setPosition(0, 0);
        Action* self = nullptr;
        auto* call = CallFunc::create([&] { c.stop(node_, self); });
        self = RepeatForever::create(Sequence::create(
            {DelayTime::create(0.1f), call, Place::create(Vec2(999, 999)), mark("after the stop")}));
        self->setTag(7);
        node_->runAction(self);
        frames(60);
        EXPECT_EQ(node_->getPosition(), Vec2(0, 0)) << c.name;
        EXPECT_TRUE(log_.empty()) << c.name;
        EXPECT_EQ(node_->getNumberOfRunningActions(), 0u) << c.name;
    }

    // A call that stops its sequence and starts another: only the new one moves the node.
    node_->setPosition(0, 0);
    node_->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([this] {
                                           node_->stopAllActions();
                                           node_->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
                                       }),
                                       MoveBy::create(0.5f, Vec2(0, 500))}));
    frames(60);
    EXPECT_EQ(node_->getPosition(), Vec2(30, 0));
}

TEST_F(ActionsTest, RepeatsRunTheirCountAndRepeatForeverKeepsItsPeriod) {
    int calls = 0;
    auto count = [&calls] { return CallFunc::create([&calls] { ++calls; }); };
    Repeat* three = Repeat::create(Sequence::create({DelayTime::create(0.5f), count()}), 3);
    EXPECT_EQ(three->frames(), 90);
    node_->runAction(three);
    frames(29);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(60);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    frames(60);
    EXPECT_EQ(calls, 3);

    // No frames in the action: all its runs in one frame.
    calls = 0;
    node_->runAction(Repeat::create(count(), 4));
    frames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    // The bob of the video button: 40 up and down, a period of 2 s.
    node_->setPosition(0, 0);
    node_->runAction(
        RepeatForever::create(Sequence::create({MoveBy::create(1, Vec2(0, 40)), MoveBy::create(1, Vec2(0, -40))})));
    for (int cycle = 0; cycle < 5; ++cycle) {
        frames(60);
        EXPECT_EQ(node_->getPositionY(), 40);
        frames(60);
        EXPECT_EQ(node_->getPositionY(), 0);
    }
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    node_->stopAllActions();

    // Forever with no frames: once a frame, never a loop within one.
    calls = 0;
    node_->runAction(RepeatForever::create(Sequence::create({count()})));
    frames(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionsTest, SpawnLastsAsLongAsItsLongestChild) {
    node_->runAction(Sequence::create(
        {Spawn::create({MoveBy::create(0.5f, Vec2(50, 0)), FadeOut::create(1), nullptr}), mark("spawn done")}));
    frames(30);
    EXPECT_EQ(node_->getPositionX(), 50);
    EXPECT_EQ(node_->getOpacity(), 128);
    EXPECT_TRUE(log_.empty());
    frames(30);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_EQ(log_, (std::vector<std::string>{"spawn done@60"}));
}

}  // namespace
