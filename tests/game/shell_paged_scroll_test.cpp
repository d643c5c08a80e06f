// The paged scroller over a live scene: pages side by side, the layer
// following the finger, the eighth-of-a-width rule for turning a page, the
// spring back at either end, a swipe during a running move, and the page
// index kept in range whatever the caller asks.
#include "game_fixture.h"

#include <vector>

#include "engine/input/event_dispatcher.h"
#include "shell/PagedScrollLayer.h"

namespace {

class PagedScrollTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        launch();
        showScene(engine::Scene::create());
    }
    // A pager over `count` fresh pages, on the running scene.
    void build(int widthOffset, int count = 3) {
        PagedScrollLayer::Pages list;
        for (int i = 0; i < count; ++i) list.emplace_back(engine::Layer::create());
        pages = list;
        pager = PagedScrollLayer::create(list, widthOffset);
        ASSERT_NE(pager, nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(pager);
    }
    // A finger moving sideways by dx from the middle of the screen, then
    // lifted; the move the release starts is left to run.
    void swipe(float dx) { drag(512, 384, 512 + dx, 384, 8); frames(1); }
    void settle() { wait(0.5); }
    // Where the layer rests on page p: pages stand a whole window width apart.
    static engine::Vec2 restOn(int page) { return {-(page - 1) * 1024.0f, 0}; }
    std::vector<int> zOrders() const {
        std::vector<int> z;
        for (const auto& page : pages) z.push_back(page->getLocalZOrder());
        return z;
    }

    PagedScrollLayer* pager = nullptr;
    PagedScrollLayer::Pages pages;
};

TEST_F(PagedScrollTest, PagesStandOneWindowWidthApartWithTheFirstOnTop) {
    build(0);
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getPageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i]->getParent(), pager) << i;
        EXPECT_EQ(pages[i]->getAnchorPoint(), engine::Vec2(0, 0)) << i;
        EXPECT_EQ(pages[i]->getPosition(), engine::Vec2(i * 1024.0f, 0)) << i;
    }
    EXPECT_EQ(zOrders(), (std::vector<int>{10, 9, 8}));
}

TEST_F(PagedScrollTest, LayerFollowsTheFingerSidewaysOnlyAndKeepsTheTouchFromWhatLiesBeneath) {
    int beneath = 0;
    engine::Node* under = engine::Node::create();
    engine::Director::getInstance()->getRunningScene()->addChild(under, -1);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&beneath](engine::Touch*, engine::Event*) { return ++beneath > 0; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
    build(0);
    down(600, 300);
    frames(1);
    move(540, 500);
    frames(1);
    EXPECT_EQ(pager->getPosition(), engine::Vec2(-60, 0));
    move(700, 100);
    frames(1);
    EXPECT_EQ(pager->getPosition(), engine::Vec2(100, 0));
    up(700, 100);
    frames(1);
    settle();
    EXPECT_EQ(pager->getPosition(), restOn(1)) << "a drag to the right on the first page springs back";
    tap(5, 5);
    frames(1);
    EXPECT_EQ(beneath, 0);
    under->removeFromParent();
}

struct SwipeCase {
    const char* name;
    int widthOffset;
    int startPage;
    float dx;
    int endPage;
};

class PagedSwipeTest : public PagedScrollTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PagedSwipeTest, ReleaseTurnsThePageOnlyBeyondAnEighthOfTheScrollWidth) {
    const SwipeCase& c = GetParam();
    build(c.widthOffset);
    pager->moveToPage(c.startPage);
    settle();
    swipe(c.dx);
    EXPECT_EQ(pager->getCurrentPage(), c.endPage) << "the page changes as the move starts";
    settle();
    EXPECT_EQ(pager->getCurrentPage(), c.endPage);
    EXPECT_EQ(pager->getPosition(), restOn(c.endPage));
    std::vector<int> z = {1, 1, 1};
    z[c.endPage - 1] = 100;
    EXPECT_EQ(zOrders(), z) << "the page on show is raised above the others";
}

// Offset 0: an eighth is 128 points. Offset 224: the scroll width is 800 and
// an eighth 100, while the pages stay 1024 apart.
INSTANTIATE_TEST_SUITE_P(
    Swipes, PagedSwipeTest,
    ::testing::Values(SwipeCase{"ExactlyAnEighthLeftSpringsBack", 0, 1, -128, 1},
                      SwipeCase{"JustPastAnEighthLeftTurnsOn", 0, 1, -129, 2},
                      SwipeCase{"ExactlyAnEighthRightSpringsBack", 0, 2, 128, 2},
                      SwipeCase{"JustPastAnEighthRightTurnsBack", 0, 2, 129, 1},
                      SwipeCase{"LeftOnTheLastPageSpringsBack", 0, 3, -400, 3},
                      SwipeCase{"RightOnTheFirstPageSpringsBack", 0, 1, 400, 1},
                      SwipeCase{"NarrowScrollTurnsPastItsOwnEighth", 224, 1, -101, 2},
                      SwipeCase{"NarrowScrollSpringsBackAtItsEighth", 224, 2, 100, 2},
                      SwipeCase{"NarrowScrollTurnsBack", 224, 3, 101, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagedScrollTest, WithAWidthOffsetTheDragStartsFromTheNarrowerScrollWidth) {
    build(224);
    pager->moveToPage(2);
    settle();
    EXPECT_EQ(pager->getPosition(), restOn(2));
    down(500, 300);
    frames(1);
    move(490, 300);
    frames(1);
    EXPECT_EQ(pager->getPosition(), engine::Vec2(-800 - 10, 0));
    up(490, 300);
    frames(1);
    settle();
    EXPECT_EQ(pager->getPosition(), restOn(2));
}

TEST_F(PagedScrollTest, SwipeDuringARunningMoveStartsTheNextMoveAndLandsOnItsPage) {
    build(0);
    swipe(-300);
    frames(3);  // the move to page 2 is under way
    ASSERT_EQ(pager->getCurrentPage(), 2);
    ASSERT_NE(pager->getPosition(), restOn(2));
    swipe(-300);
    EXPECT_EQ(pager->getCurrentPage(), 3);
    settle();
    EXPECT_EQ(pager->getPosition(), restOn(3));

    // A tap while springing back leaves the layer on the page too.
    pager->moveToPage(1);
    frames(4);
    tap(512, 384);
    frames(1);
    settle();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getPosition(), restOn(1));
}

TEST_F(PagedScrollTest, CancelledTouchSpringsBackToThePageOnShow) {
    build(0);
    down(600, 300);
    frames(1);
    move(300, 300);
    frames(1);
    session->cancel();
    frames(1);
    settle();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getPosition(), restOn(1));
}

TEST_F(PagedScrollTest, MovesAskedBeyondEitherEndStayWithinThePages) {
    build(0);
    pager->moveToPreviousPage();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    pager->moveToPage(7);
    EXPECT_EQ(pager->getCurrentPage(), 3);
    pager->moveToNextPage();
    EXPECT_EQ(pager->getCurrentPage(), 3);
    settle();
    EXPECT_EQ(pager->getPosition(), restOn(3));
    pager->moveToPage(-2);
    settle();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getPosition(), restOn(1));
}

TEST_F(PagedScrollTest, AnyNumberOfPagesIsWalkedAndNoneIsAlsoSafe) {
    build(0, 5);
    pager->moveToPage(5);
    EXPECT_EQ(zOrders(), (std::vector<int>{1, 1, 1, 1, 100}));
    pager->removeFromParent();

    build(0, 0);
    swipe(-300);
    settle();
    EXPECT_EQ(pager->getCurrentPage(), 1);
    EXPECT_EQ(pager->getPosition(), restOn(1));
}

TEST_F(PagedScrollTest, PageMoveRunsOnAnEaseIn) {
    build(0);
    pager->moveToNextPage();
    frames(6);  // halfway through 0.2 s with an ease-in of rate 0.3: far along
    EXPECT_NEAR(pager->getPositionX(), -1024 * 0.812252f, 1.0f);
    frames(6);
    EXPECT_EQ(pager->getPosition(), restOn(2));
}

}  // namespace
