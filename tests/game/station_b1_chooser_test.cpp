// The mission chooser the basement's map opens: picks by where the finger
// lifts, the spoken titles, the buttons' looks, close and start.
#include "floor_fixture.h"

#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/menu_item.h"
#include "station/game_op_car.h"
#include "station/game_op_car2.h"
#include "station/popup_mission.h"

namespace {

// Tests here start from a chooser that has already dropped in, with an empty trace, so their
// counts begin after the opening. Buttons are found by picture file and not by a stored pointer or
// index, because a pick swaps the pictures that show which one is selected.
class ChooserTest : public FloorFixture {
protected:
    // The basement with the chooser up, as its map reaction ends.
    popup_mission* openChooser() {
        openBasement();
        // Raising the movie event by hand takes the place of tapping the map and waiting for its
        // animation to end.
        session->raiseMovieEvent("lwf/fire_b1_cha/fire_b1_cha.lwf", "map_done");
        frames(1);
        wait(1);  // dropped in
        // Without this, a test that opens the chooser in a loop could find "enter game_op_1" left
        // over from the pass before.
        clearTrace();
        return prop<popup_mission>();
    }
    // Found by position: it has to stay the first sprite under the chooser, since the button
    // search starts from it.
    static engine::Sprite* panel(popup_mission* chooser) { return within<engine::Sprite>(chooser, 0); }
    // Mission k's button as it stands now on the panel (its picture names its look).
    static engine::Sprite* button(popup_mission* chooser, int k) {
        // The search ends when within() returns null past the last sprite. The fragment matches
        // both looks: for k = 3, "pop_04_bt_03" is also part of "pop_04_bt_03_2.png".
        for (int i = 0; engine::Sprite* s = within<engine::Sprite>(panel(chooser), i); ++i) {
            const std::string& file = s->getFile();
            if (file.find(engine::format("pop_04_bt_0%d", k)) != std::string::npos) return s;
        }
        return nullptr;
    }
    // The suffix _2 marks the selected look. The button must exist, as the result of the search is
    // used unchecked.
    static bool selectedLook(popup_mission* chooser, int k) {
        return button(chooser, k)->getFile() == engine::format("img/b1/pop_04_bt_0%d_2.png", k);
    }
    void pick(popup_mission* chooser, int k) {
        tap(centreOf(button(chooser, k)));
        frames(1);
    }
    // The prefix takes in the three mission folders, game_1 to game_3, and leaves out the pop,
    // which lies under snd/sfx.
    std::vector<std::string> titles() const { return eventsStartingWith({"sfx snd/game_"}); }
};

TEST_F(ChooserTest, StartWithoutAPickDispatchesMissionOne) {
    launch();
    // A value other than 1 beforehand, so that the 1 expected below must come from the opening and
    // not from a leftover.
    game()->missionNo = 3;
    popup_mission* chooser = openChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(game()->missionNo, 1);
    EXPECT_TRUE(selectedLook(chooser, 1));
    EXPECT_FALSE(selectedLook(chooser, 2));
    EXPECT_NE(tree().find("file=img/b1/pop_04_word_01_0.png"), std::string::npos);
    EXPECT_TRUE(titles().empty()) << "no sound as it opens";

    // Of the chooser's two menu items used in these tests, index 0 is close and index 1 is start.
    engine::MenuItemImage* start = within<engine::MenuItemImage>(chooser, 1);
    ASSERT_NE(start, nullptr);
    tap(centreOf(start));
    frames(1);
    EXPECT_EQ(sounds("enter LoadingScene"), std::vector<std::string>{"sfx snd/sfx/pop_small.wav"});
    EXPECT_TRUE(hasEvent("log popup_mission::~popup_mission()"));
    EXPECT_FALSE(game()->isModalOpen);
    wait(1.5);
    EXPECT_TRUE(hasEvent("enter game_op_1"));
    EXPECT_EQ(game()->missionNo, 1);
}

TEST_F(ChooserTest, PicksSwapTheLooksNameTheMissionAndEachTitleCutsTheLastOff) {
    launch();
    // Set before the chooser opens; the word picture and the titles expected below then end in _1.
    engine::Settings::get().setInt("language", 1);
    popup_mission* chooser = openChooser();
    pick(chooser, 3);
    EXPECT_EQ(game()->missionNo, 3);
    EXPECT_EQ(chooser->selection, 3);
    EXPECT_TRUE(selectedLook(chooser, 3));
    EXPECT_FALSE(selectedLook(chooser, 1));
    EXPECT_NE(tree().find("file=img/b1/pop_04_word_03_1.png"), std::string::npos);
    ASSERT_EQ(titles().size(), 1u);
    // A sound's trace line ends in a space and an id that changes from run to run, so the
    // comparison cuts at the last space. The cut-off id is what the sfx-stop line names further
    // down.
    EXPECT_EQ(titles()[0].substr(0, titles()[0].rfind(' ')), "sfx snd/game_3/game3_title_1.mp3");
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);

    pick(chooser, 1);
    EXPECT_EQ(game()->missionNo, 1);
    EXPECT_TRUE(selectedLook(chooser, 1));
    EXPECT_FALSE(selectedLook(chooser, 3));
    ASSERT_EQ(titles().size(), 2u);
    EXPECT_EQ(titles()[1].substr(0, titles()[1].rfind(' ')), "sfx snd/game_1/gametitle_1_1.mp3");
    EXPECT_TRUE(hasEvent("sfx-stop " + titles()[0].substr(titles()[0].rfind(' ') + 1)));

    // The selected button again: neither the pop nor the title.
    pick(chooser, 1);
    EXPECT_EQ(titles().size(), 2u);
    // One pop for the pick of 3 and one for the pick of 1; the repeated tap adds none.
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 2);

    pick(chooser, 2);
    EXPECT_EQ(game()->missionNo, 2);
    EXPECT_EQ(titles().back().substr(0, titles().back().rfind(' ')), "sfx snd/game_2/game2_title_1.mp3");
}

TEST_F(ChooserTest, TheButtonUnderTheLiftingFingerPicksAndOnlyThere) {
    launch();
    popup_mission* chooser = openChooser();
    const engine::Vec2 one = centreOf(button(chooser, 1)), two = centreOf(button(chooser, 2));
    // Landing on button 1 and lifting on button 2 has to give mission 2, so the landing point
    // alone decides nothing.
    down(one.x, one.y);
    frames(1);
    move(two.x, two.y);
    frames(1);
    up(two.x, two.y);
    frames(1);
    EXPECT_EQ(game()->missionNo, 2);
    // Between the buttons, or below the chooser: nothing.
    tap(one.x + 105, one.y);
    tap(50, 50);
    frames(1);
    EXPECT_EQ(game()->missionNo, 2);
    // The single title belongs to mission 2: landing on button 1 spoke none, and neither did the
    // two misses.
    EXPECT_EQ(titles().size(), 1u);
}

TEST_F(ChooserTest, CloseLeavesTheLastPickAndFreesTheMap) {
    launch();
    popup_mission* chooser = openChooser();
    pick(chooser, 2);
    tap(centreOf(within<engine::MenuItemImage>(chooser, 0)));
    frames(1);
    EXPECT_EQ(prop<popup_mission>(), nullptr);
    EXPECT_FALSE(game()->isModalOpen);
    EXPECT_EQ(game()->missionNo, 2) << "closing keeps the pick";
    EXPECT_TRUE(hasEvent("log popup_mission::~popup_mission()"));
}

TEST_F(ChooserTest, ThePickedMissionIsTheIntroTheRoadThroughTheGarageLeadsTo) {
    launch();
    const char* intros[] = {"game_1_intro", "game_2_intro", "game_3_intro"};
    // Counting down makes the last pass tell more: mission 2 is still set from the pass before,
    // and the chooser is started without a pick, so mission 1 can only come from the reset at
    // opening.
    for (int k = 3; k >= 1; --k) {
        popup_mission* chooser = openChooser();
        if (k != 1) pick(chooser, k);
        tap(centreOf(within<engine::MenuItemImage>(chooser, 1)));  // start
        wait(1.5);
        ASSERT_TRUE(hasEvent("enter game_op_1"));
        tap(onScreen(prop<game_op_car>()));  // the door opens
        // The truck answers once the door has finished opening, so a shorter wait would waste the
        // next tap.
        wait(1.1);
        tap(onScreen(prop<game_op_car>()));  // the truck starts
        // Covers the 2 s between the truck's start and leaving the garage, plus the loading
        // screen.
        wait(3.5);
        ASSERT_TRUE(hasEvent("enter game_op_2"));
        tap(onScreen(prop<game_op_car2>()));
        wait(4.5);
        EXPECT_TRUE(hasEvent(std::string("enter ") + intros[k - 1])) << "mission " << k;
    }
}

TEST_F(ChooserTest, StartButtonFollowsTheLanguage) {
    launch();
    struct Case {
        int language;
        const char* picture;
        float scale;
        float belowMiddle;
    } cases[] = {{0, "img/b1/pop_04_bt_00.png", 1, 165}, {2, "img/b1/pop_04_bt_00_2.png", 0.8f, 185}};
    for (const Case& c : cases) {
        engine::Settings::get().setInt("language", c.language);
        popup_mission* chooser = openChooser();
        engine::MenuItemImage* start = within<engine::MenuItemImage>(chooser, 1);
        ASSERT_NE(start, nullptr);
        EXPECT_FLOAT_EQ(start->getScale(), c.scale);
        EXPECT_NE(tree().find("file=" + std::string(c.picture)), std::string::npos);
        const engine::Size p = panel(chooser)->getContentSize();
        // The offset is held by the item's parent, not by the item. Language 2 sits 20 lower than
        // language 0 and is drawn at 0.8 of the size.
        EXPECT_EQ(start->getParent()->getPosition(), engine::Vec2(p.width - 165, p.height / 2 - c.belowMiddle));
        chooser->callbackClose(nullptr);
        frames(1);
    }
}

}  // namespace
