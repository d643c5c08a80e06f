// The scroll view: offsets kept in range, the finger dragging the content,
// the slide back after a bounce, and sharing touches with what it holds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "stage_fixture.h"

using namespace engine;

namespace {

// Checks how a scroll view turns touches and requested offsets into the position of its content.
// The floor tests build a view through floorView, which hooks up the fixture's delegate, then
// drive it with fingers or direct calls and compare the final offset with the offsets the delegate
// was told. Offsets run from view size minus content size up to zero, so content moved to the left
// has a negative x. A down, move or up runs a frame of its own and slides advance as frames pass,
// so the frames run between calls are part of what is tested.
class CountingDelegate : public ScrollViewDelegate {
public:
    // Reads the offset back from the view during the call, so the list holds what was in force at
    // each notification, repeats included.
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Vec2> offsets;
};

class ScrollViewTest : public stage_test::StageTest {
protected:
    // Down at `from`, one move a frame in `steps` steps to `to`, then up there.
    void drag(Vec2 from, Vec2 to, int steps = 4) {
        // Takes steps + 2 frames, since each touch runs one. With 4 steps from x 600 to 400 the
        // moves land on 550, 500, 450 and 400; the last is already at `to`, so the lift adds no
        // travel. The cast to float keeps i / steps from being cut to zero.
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / steps));
        up(to);
    }

    // A floor as the station builds it: a full-screen horizontal view onto
    // a 3000-wide strip.
    ScrollView* floorView(bool bounce) {
        ScrollView* view = ScrollView::create(Size(1024, 768));
        view->setContentSize(Size(3000, 768));
        view->setBounceable(bounce);
        view->setDirection(ScrollView::Direction::Horizontal);
        // Set after size, bounce and direction, so nothing those calls may report lands in the
        // list that tests count.
        view->setDelegate(&delegate_);
        scene_->addChild(view, 5);
        return view;
    }

    // Destroyed after TearDown has purged the director, so the address handed to the view stays
    // valid as long as the scene runs.
    CountingDelegate delegate_;
};

TEST_F(ScrollViewTest, WithoutBounceOffsetsAreClampedIntoTheContent) {
    ScrollView* view = floorView(false);
    EXPECT_EQ(view->getContentSize(), Size(3000, 768));
    // 1024 - 3000 = -1976 brings the content's right edge to the view's right edge; 0 lines up the
    // left edges. The heights are equal, so y has no room at all.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-1976, 0));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    struct Case {
        Vec2 asked, expected;
    };
    // Run in order on one view. {-3000, 0} stops at -1976 and {250, 0} at 0, while {-500, -40} and
    // {-500, 40} both give {-500, 0}, because 0 is the one y allowed.
    const Case cases[] = {
        {{0, 0}, {0, 0}},          {{-1000, 0}, {-1000, 0}}, {{-3000, 0}, {-1976, 0}},
        {{250, 0}, {0, 0}},        {{-500, -40}, {-500, 0}},  {{-500, 40}, {-500, 0}},
        {{-1976, 0}, {-1976, 0}},
    };
    for (const Case& c : cases) {
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.expected) << c.asked.x << "," << c.asked.y;
    }
    // Seven calls must give seven notifications, including those that leave the offset where it
    // was, such as the opening {0, 0} and the second {-500, 0}.
    EXPECT_EQ(delegate_.offsets.size(), std::size(cases)) << "told of every offset set";

    // Content smaller than the view does not move at all.
    view->setContentSize(Size(600, 300));
    // A width of 1024 - 600 = 424 would put the lower bound above the upper bound of 0, so the
    // ordinary range is empty here and the content has to rest at 0 on both axes.
    view->setContentOffset(Vec2(-100, 100));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, TheFingerDragsTheContentAlongItsDirectionUpToTheEnds) {
    ScrollView* view = floorView(false);
    // The finger travels by (-200, 80); the horizontal direction drops the 80.
    drag({600, 300}, {400, 380});
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0)) << "sideways only";
    ASSERT_FALSE(delegate_.offsets.empty());
    EXPECT_EQ(delegate_.offsets.back(), Vec2(-200, 0));

    // From -200 a pull of +900 would reach 700, so it is cut at 0.
    drag({100, 300}, {1000, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0)) << "stops at the left end";
    // Each drag asks for 1000 to the left: -1000, then -2000 cut to -1976, and the third starts at
    // the end and must not get past it.
    drag({1000, 300}, {0, 300});
    drag({1000, 300}, {0, 300});
    drag({1000, 300}, {0, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(-1976, 0)) << "stops at the right end";

    view->setDirection(ScrollView::Direction::Vertical);
    // The taller content gives y a range from 768 - 2000 = -1232 to 0, so the -400 fits whole. The
    // x travel of -200 is now the part ignored, and x keeps the -1976 left by the drags above.
    view->setContentSize(Size(3000, 2000));
    drag({500, 500}, {300, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(-1976, -400));
}

TEST_F(ScrollViewTest, WithBounceTheContentSlidesBackIntoRangeAfterTheFingerLifts) {
    ScrollView* view = floorView(true);
    down({100, 300});
    move({300, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(200, 0)) << "pulled past the left end";
    up({300, 300});
    // The lift ran a frame already, so the slide must be under way here, and five more frames must
    // finish it. An offset still at 200 would mean it had not begun, 0 that it had jumped.
    frames(5);
    float midway = view->getContentOffset().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 200);
    frames(5);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(delegate_.offsets.back(), Vec2(0, 0));

    // Beyond the range but untouched (an opening offset), it stays put; the
    // first tap slides it in.
    view->setContentOffset(Vec2(-2001, 0));
    frames(20);
    EXPECT_EQ(view->getContentOffset(), Vec2(-2001, 0));
    down({500, 300});
    up({500, 300});
    frames(20);
    EXPECT_EQ(view->getContentOffset(), Vec2(-1976, 0));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetSlidesThereInAFewFrames) {
    ScrollView* view = floorView(false);
    view->setContentOffset(Vec2(-900, 0), true);
    // The animated form just starts the slide; the offset stays as it was until a frame runs.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    frames(4);
    EXPECT_LT(view->getContentOffset().x, 0);
    EXPECT_GT(view->getContentOffset().x, -900);
    frames(10);
    EXPECT_EQ(view->getContentOffset(), Vec2(-900, 0));
    // Fourteen frames have run, and the bound of 9 leaves some play in the exact length of the
    // slide. The count is kept to catch a slide that goes on reporting after it has arrived.
    size_t told = delegate_.offsets.size();
    EXPECT_GE(told, 9u) << "told at every step";
    frames(10);
    EXPECT_EQ(delegate_.offsets.size(), told) << "and then no more";

    // Clamped without bounce, even when animated, however it is asked.
    view->setContentOffset(Vec2(-9000, 0), true);
    frames(20);
    EXPECT_EQ(view->getContentOffset(), Vec2(-1976, 0));
    view->setContentOffsetInDuration(Vec2(500, 0), 0.5f);
    frames(40);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    // Looking at the resting offset alone would miss a slide that runs past 0 towards 500 and is
    // corrected afterwards, so the notifications of the whole test are checked.
    for (const Vec2& told : delegate_.offsets) EXPECT_LE(told.x, 0) << "never shown past the left end";
}

TEST_F(ScrollViewTest, ClaimsOnlyInsideItsViewAndWithoutSwallowing) {
    ScrollView* view = ScrollView::create(Size(780, 230));
    view->setContentSize(Size(2160, 230));
    view->setDirection(ScrollView::Direction::Horizontal);
    view->setPosition(Vec2(32, 44));
    scene_->addChild(view, 5);
    // Covers x 32 to 812 and y 44 to 274, so the drag at y 400 starts outside it and those at y
    // 100 inside.
    EXPECT_EQ(view->getViewRect(), Rect(32, 44, 780, 230));
    int below = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&below](Touch*, Event*) { ++below; };
    // Tied to the scene, the view's parent, so the view drawn over it is asked first. The listener
    // claims each finger and counts four moves per drag; 8 after two drags means the view let the
    // second one through.
    d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene_);

    drag({500, 400}, {300, 400});  // above the tray
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(below, 4);
    drag({500, 100}, {300, 100});  // on it
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0));
    EXPECT_EQ(below, 8) << "the same finger reaches the listener below";

    view->setVisible(false);
    // The same path scrolled by -200 a moment ago and the range goes on to 780 - 2160 = -1380, so
    // being hidden is what keeps the offset still.
    drag({500, 100}, {300, 100});
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0)) << "a hidden view does not scroll";
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContentAndAreAskedBeforeTheView) {
    ScrollView* view = floorView(false);
    Node* prop = Node::create();
    view->addChild(prop, 10, 42);
    EXPECT_EQ(prop->getParent(), view->getContainer());
    EXPECT_EQ(view->getContainer()->getChildByTag(42), prop);

    // A prop that claims and swallows keeps the finger from the view.
    auto* l = EventListenerTouchOneByOne::create();
    // Claims by where the finger lands: x 800 is taken, x 400 is not. The prop needs no size, as
    // the listener does its own hit test.
    l->onTouchBegan = [](Touch* t, Event*) { return t->getLocation().x > 500; };
    d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, prop);
    // Switched after the listener was added, here and again below, so the dispatcher has to go by
    // the current flag and not by its value at registration.
    l->setSwallowTouches(true);
    drag({800, 300}, {600, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    drag({400, 300}, {200, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(-200, 0)) << "not claimed: the view scrolls";
    l->setSwallowTouches(false);
    drag({800, 300}, {600, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, 0)) << "claimed without swallowing: both";
}

TEST_F(ScrollViewTest, TurningTouchOffLetsGoOfTheDraggingFinger) {
    ScrollView* view = floorView(false);
    down({600, 300});
    move({550, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, 0));
    view->setTouchEnabled(false);
    // A view still following the finger would reach -100 here and -150 after the move to 450; it
    // must stay at -50 even though touch is on again by then.
    move({500, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, 0));
    view->setTouchEnabled(true);
    move({450, 300});
    up({450, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(-50, 0)) << "the same finger stays let go";
    drag({600, 300}, {500, 300});
    EXPECT_EQ(view->getContentOffset(), Vec2(-150, 0)) << "a new finger drags again";
}

// However a finger lets go of content it caught bouncing back from past an
// end, the content slides the rest of the way into range.
TEST_F(ScrollViewTest, AFingerLettingGoDuringTheBounceLeavesTheOffsetInRange) {
    ScrollView* view = floorView(true);
    const Vec2 at(500, 300), elsewhere(700, 300);
    struct Case {
        const char* name;
        std::function<void()> letGo;
    };
    const Case cases[] = {
        {"a tap", [&] { down(at); up(at); }},
        {"held still, then lifted",
         [&] {
             down(at);
             const Vec2 caught = view->getContentOffset();
             // Ten frames were enough for a bounce above, so an unchanged offset after 20 means
             // the landing finger stopped the slide and did not just slow it.
             frames(20);
             EXPECT_EQ(view->getContentOffset(), caught) << "a finger that holds it keeps it";
             up(at);
         }},
        {"cancelled", [&] { down(at); cancel(); }},
        // As a board does while the finger drags something out of the view.
        {"touch switched off, on again at the lift",
         [&] {
             down(at);
             view->setTouchEnabled(false);
             move({400, 500});
             view->setTouchEnabled(true);
             up({400, 500});
         }},
        {"switched off before it lands",
         [&] {
             // The view gets no say in this touch: the bounce under way must carry on by itself,
             // and the finger's travel must not show in the offset.
             view->setTouchEnabled(false);
             down(at);
             move({300, 300});
             up({300, 300});
             view->setTouchEnabled(true);
         }},
        {"a second finger tapped while the first holds",
         [&] {
             down(at, 0);
             down(elsewhere, 1);
             up(elsewhere, 1);
             up(at, 0);
         }},
        {"the holder lifts first, the second finger drags on",
         [&] {
             down(at, 0);
             down(elsewhere, 1);
             up(at, 0);
             // Finger 1 travels 600 points to the left in all. If it took over the drag once
             // finger 0 had lifted, the offset would end up well inside the content in the
             // left-end case.
             move({300, 300}, 1);
             move({100, 300}, 1);
             up({100, 300}, 1);
         }},
    };
    struct End {
        const char* name;
        Vec2 inRange, pullTo;  // the end itself, and where the finger pulls it past
    };
    const End ends[] = {{"left", {0, 0}, {700, 300}}, {"right", {-1976, 0}, {300, 300}}};
    for (const End& end : ends) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " past the " + end.name + " end");
            // Starts each case from the exact end, whatever the last one left behind. The drag
            // then pulls 200 past it, to 200 or -2176, and two frames let the slide back begin.
            view->setContentOffset(end.inRange);
            drag(at, end.pullTo);
            frames(2);
            const Vec2 caught = view->getContentOffset();
            ASSERT_NE(caught, end.inRange) << "still bouncing";
            // Forgets the pull itself, so the checks below judge just what happens from the caught
            // offset onwards.
            delegate_.offsets.clear();
            c.letGo();
            frames(20);
            EXPECT_EQ(view->getContentOffset(), end.inRange);
            if (delegate_.offsets.empty()) continue;  // never moved: failed above
            EXPECT_NE(delegate_.offsets.front(), end.inRange) << "slides back, does not jump";
            for (const Vec2& told : delegate_.offsets)
                EXPECT_LE(std::abs(told.x - end.inRange.x), std::abs(caught.x - end.inRange.x))
                    << "only towards the end";
        }
    }
}

}  // namespace
