// The fire engines and the puzzle popup: a tap within the move limit opens
// the engine's puzzle with its voices, the start button leads into the
// puzzle's entry, and a popup never opens over another one.
#include "engine/audio/audio.h"
#include "shell/Management.h"
#include "station/car.h"
#include "station/popup_puzzle.h"
#include "station_fixture.h"

namespace {

// Runs both fire engines through the same steps, with one row of kEngines for each, holding the
// pictures, movies, voices and entry scene expected of it. A tap opens the popup and sets the
// shared isPopupOpen flag, which closing, starting and leaving the floor each clear. That flag
// ties the parts together: the puzzle's text, due 3.5 s after the tap, and the floor's alarm both
// depend on it. The helpers scroll an engine into view and press the panel's two buttons.
struct Engine {
    int index;              // in drawing order
    float content;          // its x in the hall
    const char* instance;   // its own movie instance
    const char* panel;
    const char* movie;      // the panel's animation
    const char* label;
    const char* title;      // the voices
    const char* text;
    const char* entry;      // the puzzle's first scene
};

// The numbers cross over: the first engine's panel plays fire_pop_02 and the second's fire_pop_01,
// while panels, voices and entries follow the engines' own order.
const Engine kEngines[] = {
    {0, 1380, "firecar_01", "img/f1/pop_01_bg_0.png", "lwf/fire_pop_02/fire_pop_02.lwf", "breath",
     "snd/voice/puzzle_1_title_0.mp3", "snd/voice/puzzle_1_txt_0.mp3", "puzzle_1_intro"},
    {1, 2100, "firecar_02", "img/f1/pop_02_bg_0.png", "lwf/fire_pop_01/fire_pop_01.lwf", "car",
     "snd/voice/puzzle_2_title_0.mp3", "snd/voice/puzzle_2_txt_0.mp3", "puzzle_2_main"},
};

class StationEnginesTest : public StationFixture {
protected:
    // Scrolls first, because the engines stand further along the hall than the opening view shows;
    // onScreen() then gives a place that can be tapped.
    car* showEngine(const Engine& e) {
        scrollTo(e.content);
        return prop<car>(e.index);
    }
    static bool popupOpen() { return Management::sharedManagement()->isPopupOpen; }
    // The start button: an invisible area at the foot of the panel.
    void pressStart() { tapButton("img/f1/pop_00_bt.png"); }
    void pressClose() { tapButton("img/f1/pop_bt_x.png"); }
};

TEST_F(StationEnginesTest, TapOpensTheEnginesPuzzleWithItsTitleAndThenItsTextAndStartOpensThePuzzle) {
    for (const Engine& e : kEngines) {
        openFloor();
        car* engine = showEngine(e);
        ASSERT_NE(engine, nullptr);
        // The kinds run against the drawing order: the first engine has kind 2, the second kind 1.
        EXPECT_EQ(engine->kind, e.index == 0 ? 2 : 1);
        clearTrace();
        tap(onScreen(engine));
        frames(1);
        EXPECT_TRUE(hasEvent(std::string("lwf lwf/fire_car_0") + (e.index == 0 ? "1/fire_car_01" : "2/fire_car_02") +
                             ".lwf " + e.instance + " breath"));
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        EXPECT_EQ(sfxCount(e.title), 1);
        EXPECT_TRUE(popupOpen());
        ASSERT_NE(spriteShowing(e.panel), nullptr);
        bool looping = false;
        // The panel's movie is found among all live movies by its path, and it must be at the
        // label given in the row. Both panels name the instance popup_02.
        for (engine::Movie* m : engine::Movie::liveMovies())
            looping = looping || (m->getPath() == e.movie && labelOf(m, "popup_02") == e.label);
        EXPECT_TRUE(looping) << e.movie;

        // These waits enclose the moment the text is due: nothing at about 3.4 s, one voice by
        // about 3.6 s.
        wait(3.4);
        EXPECT_EQ(sfxCount(e.text), 0);
        wait(0.2);
        EXPECT_EQ(sfxCount(e.text), 1) << "3.5 s after the tap";

        clearTrace();
        pressStart();
        EXPECT_FALSE(popupOpen());
        EXPECT_TRUE(hasEvent("sfx-stop-all"));
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        EXPECT_TRUE(hasEvent("log popup_puzzle::~popup_puzzle()"));
        frames(2);
        EXPECT_TRUE(hasEvent(std::string("enter ") + e.entry));
    }
}

TEST_F(StationEnginesTest, ElevenMovesAreAScrollAndOpenNothing) {
    openFloor();
    car* first = showEngine(kEngines[0]);
    // Eleven moves open nothing, so no panel covers the engine when the ten-move press follows.
    // The hall scrolls in both cases, by 22 and then by 20.
    for (int moves : {11, 10}) {
        const float before = offset();
        press(onScreen(first), moves, engine::Vec2(-2, 0));
        EXPECT_EQ(popupOpen(), moves == 10) << moves << " moves";
        EXPECT_FLOAT_EQ(offset(), before - 2 * moves) << "the hall scrolled with the finger";
    }
}

TEST_F(StationEnginesTest, ClosingOrStartingWithinThreeAndAHalfSecondsSilencesTheText) {
    for (bool start : {false, true}) {
        openFloor();
        tap(onScreen(showEngine(kEngines[0])));
        // The panel goes away after 1 s and the check comes 3 s later, past the 3.5 s at which the
        // text was due. The text must stay silent after either button.
        wait(1);
        clearTrace();
        start ? pressStart() : pressClose();
        EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
        EXPECT_EQ(hasEvent("sfx-stop-all"), start) << "only start cuts the title";
        wait(3);
        EXPECT_EQ(sfxCount(kEngines[0].text), 0);
    }
}

TEST_F(StationEnginesTest, TheFirstEnginesTextStillPlaysOverTheSecondEnginesPanel) {
    openFloor();
    tap(onScreen(showEngine(kEngines[0])));
    // The first engine's text is due 3.5 s after its own tap. The panel is closed after 1 s and
    // the second engine tapped at once, so the flag is set again by then.
    wait(1);
    pressClose();
    tap(onScreen(showEngine(kEngines[1])));
    frames(1);
    clearTrace();
    // About 3.6 s after the first tap but 2.6 s after the second, so the first text has come due
    // and the second has not.
    wait(2.6);
    EXPECT_EQ(sfxCount(kEngines[0].text), 1) << "the flag alone decides";
    EXPECT_EQ(sfxCount(kEngines[1].text), 0);
}

TEST_F(StationEnginesTest, NoSecondPopupFromASecondFingerOrAFingerThatEndsOnTheOtherEngine) {
    openFloor();
    // Midway between the engines: (1380 + 2100) / 2 = 1740.
    scrollTo(1740);  // both engines on the screen
    const engine::Vec2 first = onScreen(prop<car>(0));
    const engine::Vec2 second = onScreen(prop<car>(1));
    down(first.x, first.y, 0);
    down(second.x, second.y, 1);
    frames(1);
    // The first finger opens its popup on lifting. The second finger landed before that, and its
    // lift must not put another popup on top.
    up(first.x, first.y, 0);
    frames(1);
    up(second.x, second.y, 1);
    frames(1);
    EXPECT_EQ(countEvent("enter popup_puzzle"), 1);
    EXPECT_NE(spriteShowing(kEngines[0].panel), nullptr);
    EXPECT_EQ(spriteShowing(kEngines[1].panel), nullptr);
    pressClose();

    // Begins on the first engine, ends over the second: only the first acts.
    clearTrace();
    // A tenth of the way between the engines, so ten moves cover the whole distance and still
    // count as a tap; an eleventh would make it a scroll.
    const engine::Vec2 step = (second - first) * 0.1f;
    press(first, 10, step);
    EXPECT_EQ(countEvent("enter popup_puzzle"), 1);
    EXPECT_NE(spriteShowing(kEngines[0].panel), nullptr);
}

TEST_F(StationEnginesTest, BackKeyWithThePanelOpenLeavesForTheTitleAndClearsTheFlag) {
    openFloor();
    tap(onScreen(showEngine(kEngines[1])));
    frames(1);
    ASSERT_TRUE(popupOpen());
    back();
    frames(3);
    // A flag left set would reach beyond this visit, since it lives in the shared Management
    // object and holds back the alarm.
    EXPECT_FALSE(popupOpen());
    EXPECT_TRUE(hasEvent("log popup_puzzle::~popup_puzzle()"));
    EXPECT_TRUE(hasEvent("enter index_page"));
}

TEST_F(StationEnginesTest, AlarmWaitsWhileThePanelIsOpenAndRingsAtTheFirstAttemptAfterIt) {
    openFloor();  // 1 s on the stage
    wait(45);
    tap(onScreen(showEngine(kEngines[0])));
    // 1 + 45 + 10 = 56 s, so the attempt at 50 s has passed with the panel open.
    wait(10);  // past the first attempt
    EXPECT_FALSE(Management::sharedManagement()->isSirenOn);
    pressClose();
    // Closing the panel does not bring the alarm forward: it is still quiet at 99 s and rings by
    // 101 s, after the second attempt at 100 s.
    wait(43);
    EXPECT_FALSE(Management::sharedManagement()->isSirenOn);
    wait(2);  // 100 s after entering
    EXPECT_TRUE(Management::sharedManagement()->isSirenOn);
}

}  // namespace
