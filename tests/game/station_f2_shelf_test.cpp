// The trophy shelf on the upper floor: lit from the stored counters when the
// floor is built, and the detail popup of a lit trophy.
#include "floor_fixture.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/menu_item.h"
#include "shell/ScrollMenu.h"
#include "station/popup_mission_f2.h"

namespace {

// Finds trophies by tag on the floor's scrolling menus and taps them as a finger would. Counters
// go into the store before the floor opens, because the shelf takes its lit state from them while
// it is built. From there the tests follow a tap into the detail popup and out again, by its close
// button or with the whole scene. The popup hangs on the running scene and not on the floor, and
// game()->isPopupOpen has to be false again whichever way it goes.
class TrophyShelfTest : public FloorFixture {
protected:
    // Trophy n's button on the shelf (1..8).
    static engine::MenuItemImage* trophy(int n) {
        // Walks the floor's buttons in drawing order until within() runs out and gives null. The
        // parent check passes over a button that carries the same tag outside a ScrollMenu.
        for (int i = 0; auto* item = within<engine::MenuItemImage>(floorView(), i); ++i)
            if (item->getTag() == n && dynamic_cast<ScrollMenu*>(item->getParent())) return item;
        return nullptr;
    }
    // Taps trophy n where it stands, scrolled into view.
    void tapTrophy(int n) {
        // Scrolls to the menu holding the trophy, since an item's own position is relative to its
        // parent. The floor must be open and n on the shelf, because the result of trophy() is
        // used unchecked.
        scrollFloorTo(trophy(n)->getParent()->getPositionX());
        press(onScreen(trophy(n)));
    }
    static popup_mission_f2* detail() { return prop<popup_mission_f2>(); }
    static engine::Sprite* panelOf(popup_mission_f2* popup) { return within<engine::Sprite>(popup, 0); }
};

TEST_F(TrophyShelfTest, LightsEachTrophyWhileItsCounterIsAtOrAboveItsAwardCount) {
    launch();
    // Counters 1..7 against their awards 3, 7, 5, 10, 5, 5, 15: below, at,
    // far above, below by one, unset, at, at.
    store("mission_1", 2);
    store("mission_2", 7);
    store("mission_3", 500);
    store("mission_4", 9);
    store("mission_6", 5);
    store("mission_7", 15);
    openUpperFloor();
    // Trophy 1 has no counter and is always lit; trophy n + 1 follows mission_n. So mission_2 at 7
    // of 7 lights trophy 3, while mission_4 at 9 of 10 leaves trophy 5 dark.
    const bool lit[8] = {true, false, true, true, false, false, true, true};
    for (int n = 1; n <= 8; ++n) {
        ASSERT_NE(trophy(n), nullptr) << n;
        EXPECT_EQ(trophy(n)->isEnabled(), lit[n - 1]) << "trophy " << n;
        const std::string picture = engine::format("img/f2/fire_f2_trophy_0%d_%s.png", n, lit[n - 1] ? "b" : "a");
        EXPECT_NE(tree().find("file=" + picture), std::string::npos) << picture;
    }
    EXPECT_NE(tree().find("MenuItemImage tag=2 "), std::string::npos);
    // Cuts single lines out of the dump: a disabled item carries enabled=false, an enabled one no
    // such word. The space after the tag keeps 2 from matching a longer number.
    const std::string t = tree();
    const size_t line2 = t.find("MenuItemImage tag=2 ");
    EXPECT_NE(t.substr(line2, t.find('\n', line2) - line2).find(" enabled=false"), std::string::npos);
    const size_t line1 = t.find("MenuItemImage tag=1 ");
    EXPECT_EQ(t.substr(line1, t.find('\n', line1) - line1).find("enabled="), std::string::npos);

    // Unlit trophies ignore taps.
    clearTrace();
    tapTrophy(2);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(TrophyShelfTest, DetailShowsTheTrophyInTheCurrentLanguageAndCloseClearsThePopupFlag) {
    launch();
    // The award count of mission_2, so trophy 3 is lit and can be tapped.
    store("mission_2", 7);
    openUpperFloor();
    engine::Settings::get().setInt("language", 1);  // the language at the moment it opens
    clearTrace();
    tapTrophy(3);
    popup_mission_f2* popup = detail();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx snd/sfx/pop_small.wav"});
    EXPECT_TRUE(game()->isPopupOpen);
    EXPECT_EQ(popup->getParent(), engine::Director::getInstance()->getRunningScene());
    EXPECT_EQ(popup->getLocalZOrder(), INT_MAX);
    wait(1);
    EXPECT_EQ(panelOf(popup)->getPosition(), engine::Vec2(512, 384)) << "dropped in";
    // The picture's name ends in trophy and language: 03 and 1, the language set after the shelf
    // was built.
    EXPECT_NE(tree().find("file=img/f2/fire_f2_trophy03_1.png"), std::string::npos);

    // Nothing below it answers: not the shelf, not the doors, not the floor.
    const float offset = floorOffset();
    // Trophy 1 is always lit, so it is not a dark button that swallows this tap.
    tap(onScreen(trophy(1)));
    drag(900, 400, 100, 400, 10);
    frames(1);
    EXPECT_EQ(floorOffset(), offset);
    EXPECT_EQ(detail(), popup) << "one detail at a time";

    engine::MenuItemImage* close = within<engine::MenuItemImage>(popup, 0);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getTag(), 1);
    clearTrace();
    tap(centreOf(close));
    frames(1);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_FALSE(game()->isPopupOpen);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfx snd/sfx/pop_small.wav"});
    EXPECT_TRUE(hasEvent("log popup_mission_f2::~popup_mission_f2()"));
}

TEST_F(TrophyShelfTest, BackKeyWithTheDetailUpLeavesWithThePopupFlagCleared) {
    launch();
    openUpperFloor();
    tapTrophy(1);
    ASSERT_NE(detail(), nullptr);
    back();
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter index_page"));
    EXPECT_TRUE(hasEvent("log popup_mission_f2::~popup_mission_f2()")) << "it went with its scene";
    // game() outlives the scene, so the flag must be cleared even though the close button was
    // never used.
    EXPECT_FALSE(game()->isPopupOpen);
}

TEST_F(TrophyShelfTest, ASecondFingerLiftingFromAnotherTrophyOpensNoSecondDetail) {
    launch();
    // Lights trophy 2 as well; with a dark one the second finger could open nothing anyway.
    store("mission_1", 3);
    openUpperFloor();
    scrollFloorTo(1140);
    const engine::Vec2 first = onScreen(trophy(1)), second = onScreen(trophy(2));
    down(first.x, first.y, 0);
    down(second.x, second.y, 1);
    frames(1);
    up(first.x, first.y, 0);
    frames(1);
    up(second.x, second.y, 1);
    frames(1);
    // Index 1 asks for a second detail in drawing order. The one that is open must be trophy 1's,
    // whose finger lifted first.
    EXPECT_EQ(prop<popup_mission_f2>(1), nullptr);
    ASSERT_NE(detail(), nullptr);
    EXPECT_NE(tree().find("file=img/f2/fire_f2_trophy01_0.png"), std::string::npos) << tree();
}

}  // namespace
