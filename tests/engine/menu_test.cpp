// Menus: which item a finger presses, what it activates, and a callback that
// tears down the popup holding the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/base/asset_root.h"
#include "engine/base/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/texture_cache.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "stage_fixture.h"

using namespace engine;

namespace {

class MenuTest : public stage_test::StageTest {
protected:
    // A 100 x 100 item centred at `at` in its menu, tagged, logging its
    // activations.
    MenuItem* item(Vec2 at, int tag) {
        MenuItem* it = MenuItem::create([this](Ref* sender) {
            activated_.push_back(static_cast<MenuItem*>(sender)->getTag());
        });
        it->setContentSize(Size(100, 100));
        it->setPosition(at);
        it->setTag(tag);
        return it;
    }

    // Two items side by side in a menu placed at (100, 100): item 1 covers
    // (50..150, 50..150) on the screen, item 2 (250..350, 50..150).
    Menu* twoItemMenu() {
        Menu* menu = Menu::createWithArray({item({0, 0}, 1), item({200, 0}, 2)});
        menu->setPosition(Vec2(100, 100));
        scene_->addChild(menu);
        return menu;
    }
    MenuItem* itemOf(Menu* menu, int tag) { return static_cast<MenuItem*>(menu->getChildByTag(tag)); }

    std::vector<int> activated_;
};

TEST_F(MenuTest, PressFollowsTheFingerAndTheItemUnderItIsActivatedOnLift) {
    Menu* menu = twoItemMenu();
    MenuItem* one = itemOf(menu, 1);
    MenuItem* two = itemOf(menu, 2);

    down({100, 100});
    EXPECT_TRUE(one->isSelected());
    move({300, 120});
    EXPECT_FALSE(one->isSelected());
    EXPECT_TRUE(two->isSelected());
    move({200, 100});  // between the two: nothing pressed
    EXPECT_FALSE(two->isSelected());
    move({290, 60});
    up({290, 60});
    EXPECT_FALSE(two->isSelected());
    EXPECT_EQ(activated_, std::vector<int>{2});

    // Lifted away from every item: nothing.
    down({100, 100});
    up({600, 600});
    EXPECT_EQ(activated_, std::vector<int>{2});
    EXPECT_FALSE(one->isSelected());
}

TEST_F(MenuTest, ACancelUnselectsAndActivatesNothing) {
    Menu* menu = twoItemMenu();
    down({100, 100});
    ASSERT_TRUE(itemOf(menu, 1)->isSelected());
    cancel();
    EXPECT_FALSE(itemOf(menu, 1)->isSelected());
    EXPECT_TRUE(activated_.empty());
    // And the menu is free for the next press.
    down({100, 100});
    up({100, 100});
    EXPECT_EQ(activated_, std::vector<int>{1});
}

TEST_F(MenuTest, ClaimsOnlyOnAnEnabledVisibleItemOfAVisibleMenuAndSwallows) {
    struct Case {
        const char* name;
        void (*setUp)(Menu* menu, MenuItem* one, Node* holder);
        bool claims;
    };
    const Case cases[] = {
        {"plain", [](Menu*, MenuItem*, Node*) {}, true},
        {"item disabled", [](Menu*, MenuItem* one, Node*) { one->setEnabled(false); }, false},
        {"item hidden", [](Menu*, MenuItem* one, Node*) { one->setVisible(false); }, false},
        {"menu hidden", [](Menu* m, MenuItem*, Node*) { m->setVisible(false); }, false},
        {"ancestor hidden", [](Menu*, MenuItem*, Node* holder) { holder->setVisible(false); }, false},
        {"menu disabled", [](Menu* m, MenuItem*, Node*) { m->setEnabled(false); }, false},
        {"menu faded out", [](Menu* m, MenuItem*, Node*) { m->setOpacity(0); }, true},
        // A pulse: the hit area grows with the item (edge now at 100 + 75).
        {"item scaled up", [](Menu*, MenuItem* one, Node*) { one->setScale(1.5f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director::purge();
        SetUp();
        activated_.clear();
        int below = 0;
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&below](Touch*, Event*) { ++below; return false; };
        d()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene_);

        Node* holder = Node::create();
        scene_->addChild(holder);
        Menu* menu = Menu::createWithItem(item({0, 0}, 1));
        menu->setPosition(Vec2(100, 100));
        holder->addChild(menu);
        c.setUp(menu, itemOf(menu, 1), holder);

        bool scaled = itemOf(menu, 1)->getScale() != 1;
        Vec2 at = scaled ? Vec2(170, 170) : Vec2(100, 100);
        down(at);
        up(at);
        EXPECT_EQ(activated_.size(), c.claims ? 1u : 0u);
        EXPECT_EQ(below, c.claims ? 0 : 1) << "a claimed touch is swallowed";
    }
}

TEST_F(MenuTest, TheTopmostItemWinsWhereItemsOverlap) {
    Menu* menu = Menu::createWithArray({item({0, 0}, 1), item({50, 0}, 2)});
    scene_->addChild(menu);
    down({30, 0});
    up({30, 0});
    itemOf(menu, 2)->setLocalZOrder(-1);
    down({30, 0});
    up({30, 0});
    EXPECT_EQ(activated_, (std::vector<int>{2, 1}));
}

// A popup as the game makes them: it holds its own reference, swallows
// every touch on its own, and frees itself when dismissed.
class Popup : public Layer {
public:
    void show(Scene* on) {
        auto* swallow = EventListenerTouchOneByOne::create();
        swallow->setSwallowTouches(true);
        swallow->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, this);
        MenuItem* ok = MenuItem::create([this](Ref* sender) { dismiss(sender); });
        ok->setContentSize(Size(100, 100));
        ok->setPosition(Vec2(500, 400));
        ok->setTag(7);
        Menu* menu = Menu::createWithItem(ok);
        menu->setGlobalZOrder(2147483648.0f);
        addChild(menu);
        on->addChild(this, 2147483647);
    }
    void dismiss(Ref* sender) {
        removeAllChildren();
        removeFromParent();
        release();  // the popup's own reference: it is freed once the menu lets go
        // The pressed item is still there to look at.
        senderTag = static_cast<Node*>(sender)->getTag();
    }
    static int senderTag;
};
int Popup::senderTag = 0;

TEST_F(MenuTest, ACallbackMayDismissThePopupThatHoldsTheMenu) {
    Popup::senderTag = 0;
    auto* popup = new Popup();
    popup->init();
    popup->show(scene_);

    down({500, 400});
    up({500, 400});
    EXPECT_EQ(Popup::senderTag, 7);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    frame();  // nothing is left that could still be called
}

TEST_F(MenuTest, AlignsItemsAroundItsOrigin) {
    Menu* menu = Menu::createWithArray({item({}, 1), item({}, 2), item({}, 3)});
    menu->alignItemsVertically(10);
    EXPECT_EQ(itemOf(menu, 1)->getPosition(), Vec2(0, 110));
    EXPECT_EQ(itemOf(menu, 2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(itemOf(menu, 3)->getPosition(), Vec2(0, -110));
    menu->alignItemsHorizontally(0);
    EXPECT_EQ(itemOf(menu, 1)->getPosition(), Vec2(-100, 0));
    EXPECT_EQ(itemOf(menu, 3)->getPosition(), Vec2(100, 0));
}

// --- image items ------------------------------------------------------------------

class MenuItemImageTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        dir_ = ::testing::TempDir() + "menu_item_image_test-" + std::to_string(getpid()) + "/";
        std::string mkdir = "mkdir -p '" + dir_ + "'";
        ASSERT_EQ(std::system(mkdir.c_str()), 0);
        std::string error;
        ASSERT_TRUE(savePngFile(solidImage(120, 80, 255, 0, 0, 255), dir_ + "normal.png", error)) << error;
        ASSERT_TRUE(savePngFile(solidImage(120, 80, 0, 255, 0, 255), dir_ + "pressed.png", error)) << error;
        ASSERT_TRUE(savePngFile(solidImage(120, 80, 0, 0, 255, 255), dir_ + "unlit.png", error)) << error;
        setAssetRoot(dir_);
    }
    void TearDown() override {
        MenuTest::TearDown();
        TextureCache::purge();
        setAssetRoot("");
    }
    // Which picture shows: "normal", "selected", "disabled".
    static std::string showing(MenuItemImage* it) {
        std::string out;
        if (it->getNormalImage() && it->getNormalImage()->isVisible()) out += "normal";
        if (it->getSelectedImage() && it->getSelectedImage()->isVisible()) out += "selected";
        if (it->getDisabledImage() && it->getDisabledImage()->isVisible()) out += "disabled";
        return out;
    }
    std::string dir_;
};

TEST_F(MenuItemImageTest, ShowsTheLookOfItsStateAndTakesTheNormalPicturesSize) {
    int calls = 0;
    MenuItemImage* lit = MenuItemImage::create("normal.png", "pressed.png", "unlit.png",
                                               [&](Ref*) { ++calls; });
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(lit->getContentSize(), Size(120, 80));
    EXPECT_EQ(lit->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Menu* menu = Menu::createWithItem(lit);
    menu->setPosition(Vec2(300, 300));
    scene_->addChild(menu);
    EXPECT_EQ(showing(lit), "normal");

    down({350, 330});  // inside the 120 x 80 box centred on (300, 300)
    EXPECT_EQ(showing(lit), "selected");
    up({350, 330});
    EXPECT_EQ(showing(lit), "normal");
    EXPECT_EQ(calls, 1);

    lit->setEnabled(false);
    EXPECT_EQ(showing(lit), "disabled");
    down({300, 300});
    up({300, 300});
    EXPECT_EQ(calls, 1) << "a disabled item ignores taps";

    // Without a disabled picture a disabled item keeps its normal look.
    MenuItemImage* plain = MenuItemImage::create("normal.png", "normal.png", nullptr);
    plain->setEnabled(false);
    EXPECT_EQ(showing(plain), "normal");
}

// An incomplete asset folder must not leave a popup's buttons with no box:
// the popup claims every touch, so nothing could ever close it.
TEST_F(MenuItemImageTest, ButtonWithoutItsPictureKeepsABoxAFingerCanPressAndSaysSo) {
    std::vector<std::string> logs;
    setLogSink([&](const std::string&, const std::string& line) { logs.push_back(line); });
    int calls = 0;
    MenuItemImage* missing = MenuItemImage::create("nowhere.png", "nowhere.png", [&](Ref*) { ++calls; });
    setLogSink({});
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(100, 100));
    int warnings = 0;
    for (const std::string& l : logs) warnings += l.find("button picture \"nowhere.png\" is missing") != std::string::npos;
    EXPECT_EQ(warnings, 1);

    Menu* menu = Menu::createWithItem(missing);
    menu->setPosition(Vec2(300, 300));
    scene_->addChild(menu);
    down({340, 260});
    up({340, 260});
    EXPECT_EQ(calls, 1);
}

}  // namespace
