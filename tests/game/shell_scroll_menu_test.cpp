// The drag-tolerant menu on a scroll view: a press that ends within 25
// points of where it began activates its item; a drag scrolls the view and
// activates nothing.
#include "game_fixture.h"

#include "engine/ui/menu_item.h"
#include "engine/ui/scroll_view.h"
#include "shell/ScrollMenu.h"

namespace {

class ScrollMenuTest : public GameFixture {
protected:
    // A scrolling floor of the test's own: a 3000-point content inside a
    // 1024 x 768 view, with one 100 x 100 item at (300, 300) of the screen.
    void launchOnFloor(bool itemEnabled = true) {
        launch();
        engine::Scene* scene = engine::Scene::create();
        view = engine::ScrollView::create(engine::Size(1024, 768));
        view->setContentSize(engine::Size(3000, 768));
        view->setDirection(engine::ScrollView::Direction::Horizontal);
        view->setBounceable(false);
        scene->addChild(view);
        item = engine::MenuItem::create([this](engine::Ref*) { ++activations; });
        item->setContentSize(engine::Size(100, 100));
        item->setEnabled(itemEnabled);
        menu = ScrollMenu::create(item, nullptr);
        ASSERT_NE(menu, nullptr);
        menu->setPosition(300, 300);
        view->addChild(menu);
        showScene(scene);
    }
    // Down at (300, 300), moves along `path`, up at its last point.
    void press(const std::vector<engine::Vec2>& path) {
        down(300, 300);
        frames(1);
        engine::Vec2 last(300, 300);
        for (engine::Vec2 p : path) {
            move(p.x, p.y);
            frames(1);
            last = p;
        }
        up(last.x, last.y);
        frames(1);
    }

    engine::ScrollView* view = nullptr;
    engine::MenuItem* item = nullptr;
    ScrollMenu* menu = nullptr;
    int activations = 0;
};

struct PressCase {
    const char* name;
    std::vector<engine::Vec2> path;
    int activations;
};

class ScrollMenuPressTest : public ScrollMenuTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ScrollMenuPressTest, PressWithinTwentyFivePointsActivatesAndBeyondCancels) {
    launchOnFloor();
    // The view stands still here, so only the menu's rule decides.
    view->setTouchEnabled(false);
    press(GetParam().path);
    EXPECT_EQ(activations, GetParam().activations);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ScrollMenuPressTest,
    ::testing::Values(PressCase{"Still", {}, 1}, PressCase{"Right25", {{312, 300}, {325, 300}}, 1},
                      PressCase{"Diagonal25", {{325, 275}}, 1}, PressCase{"Up26", {{300, 326}}, 0},
                      PressCase{"Left26", {{274, 300}}, 0}, PressCase{"Down26", {{300, 274}}, 0},
                      PressCase{"WanderAndReturn", {{340, 300}, {420, 400}, {340, 330}, {310, 320}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollMenuTest, DragStartingOnTheItemScrollsTheViewAndActivatesNothing) {
    launchOnFloor();
    press({{290, 300}, {280, 300}, {260, 300}, {240, 300}});
    EXPECT_EQ(activations, 0);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -60);
}

TEST_F(ScrollMenuTest, SmallMoveStillPressesWhileTheViewFollows) {
    launchOnFloor();
    press({{290, 300}, {280, 300}});
    EXPECT_EQ(activations, 1);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -20);
}

TEST_F(ScrollMenuTest, ASecondFingerLandingElsewhereLeavesThePressAlone) {
    launchOnFloor();
    view->setTouchEnabled(false);
    down(300, 300, 0);
    down(700, 500, 1);
    frames(1);
    up(300, 300, 0);
    frames(1);
    up(700, 500, 1);
    frames(1);
    EXPECT_EQ(activations, 1);
}

TEST_F(ScrollMenuTest, DisabledItemIsNotPressedAndTheFloorStillScrolls) {
    launchOnFloor(false);
    press({{290, 300}});
    EXPECT_EQ(activations, 0);
    press({{290, 300}, {250, 300}});
    EXPECT_EQ(activations, 0);
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -60);
}

}  // namespace
