// How every puzzle scene is entered and left: the entries' music rule, the
// boards' advertising panel, and the back button and any key, each with
// its music rule, leading to the ground floor with no question asked.
#include <functional>

#include "puzzle_fixture.h"
#include "puzzles/puzzle_1_ending.h"
#include "puzzles/puzzle_1_intro.h"
#include "puzzles/puzzle_2_ending.h"

namespace {

// Opens the puzzle scenes from tables and checks in the trace what entering and leaving them does
// to the music, the panel and the scene order. scenes() lists the five scenes with the two rules
// in which they differ, and the leaving test crosses that list with three ways out, giving 15
// separate games. The other two tests cover only the scenes their rule concerns. Every case ends
// its game, since openPuzzle would otherwise go on in the running session and keep its music and
// settings.
class PuzzleExitsTest : public PuzzleFixture {
protected:
    struct Scene {
        const char* name;
        // Takes the test as an argument because the list is static and outlives any single test
        // object, so a captured this would dangle.
        std::function<void(PuzzleExitsTest*)> open;
        bool board;           // asks for the panel and hides it on leaving
        bool keyStopsMusic;   // the endings' key stops the music
    };
    static const std::vector<Scene>& scenes() {
        static const std::vector<Scene> all = {
            {"puzzle_1_intro", [](PuzzleExitsTest* t) { t->openPuzzle<puzzle_1_intro>(); }, false, false},
            {"puzzle_1_main", [](PuzzleExitsTest* t) { t->openPuzzle<puzzle_1_main>(); }, true, false},
            {"puzzle_2_main", [](PuzzleExitsTest* t) { t->openPuzzle<puzzle_2_main>(); }, true, false},
            {"puzzle_1_ending", [](PuzzleExitsTest* t) { t->openPuzzle<puzzle_1_ending>(); }, false, true},
            {"puzzle_2_ending", [](PuzzleExitsTest* t) { t->openPuzzle<puzzle_2_ending>(); }, false, true},
        };
        return all;
    }
};

TEST_F(PuzzleExitsTest, BackButtonAndAnyKeyPopAndLeaveForTheGroundFloor) {
    for (const Scene& scene : scenes()) {
        for (int way = 0; way < 3; ++way) {
            const char* ways[] = {"back button", "back key", "any other key"};
            SCOPED_TRACE(std::string(scene.name) + ", " + ways[way]);
            scene.open(this);
            // The hub music has to be playing before the exit; otherwise the check at the end
            // could not tell music that went on from music the ground floor started.
            engine::Audio::get().playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
            wait(0.5);
            // Drops the sounds of the opening, so that the pop is the only effect expected in the
            // frame after the exit.
            clearTrace();
            if (way == 0) {
                tap(backButton());
            } else {
                key(way == 1 ? engine::kKeyBack : 42);
            }
            frames(1);
            // Only a key on an ending stops the music. The back button on the same ending (way 0)
            // lets it play on.
            const bool stops = way > 0 && scene.keyStopsMusic;
            EXPECT_EQ(sfxPlayed(), (std::vector<std::string>{"snd/sfx/pop_small.wav"}));
            EXPECT_EQ(hasEvent("bgm-stop"), stops);
            EXPECT_EQ(hasEvent("host hidePanelToView ()V"), scene.board);
            EXPECT_EQ(countEvent(std::string("exit ") + scene.name), 1);
            EXPECT_FALSE(hasEvent("enter popup_giveup"));
            // Gives the loading scene time to hand over to the ground floor and the old scene time
            // to be destroyed, which its destructor's log line proves.
            wait(1.5);
            EXPECT_EQ(countEvent("enter f1_main"), 1);
            EXPECT_TRUE(hasEvent(std::string("log ") + scene.name + "::~" + scene.name + "()")) << "released";
            // The ground floor starts the hub music afresh only when none plays.
            EXPECT_EQ(hasEvent("bgm snd/bgm/bgm_1.mp3 loop"), stops);
            endGame();
        }
    }
}

TEST_F(PuzzleExitsTest, ThePuzzleEntriesEndARunningAlarmAndStartTheHubMusic) {
    // The intro stops the warning loop first; the board plays the hub music over it.
    struct Entry {
        std::function<void(bool)> enter;
        std::vector<std::string> alarmMusic;
    };
    const Entry entries[] = {
        {[this](bool alarm) { openPuzzle<puzzle_1_intro>(alarm); },
         {"bgm-stop", "bgm snd/bgm/bgm_1.mp3 loop", "bgm-volume 0.3"}},
        {[this](bool alarm) { openPuzzle<puzzle_2_main>(alarm); },
         {"bgm snd/bgm/bgm_1.mp3 loop", "bgm-volume 0.3"}},
    };
    for (const Entry& entry : entries) {
        for (bool alarm : {true, false}) {
            SCOPED_TRACE(alarm ? "with the alarm running" : "without an alarm");
            launch();
            // A track that is neither the hub music nor the warning, so any restart by the entry
            // would be seen. With the alarm on, openPuzzle replaces it with the warning loop
            // before clearing the trace.
            engine::Audio::get().playBackgroundMusic("snd/bgm/bgm_2.mp3", true);
            entry.enter(alarm);
            EXPECT_FALSE(Management::sharedManagement()->isSirenOn);
            if (alarm) {
                // The prefix also matches bgm-stop and bgm-volume, so the whole music sequence is
                // compared, including its order.
                EXPECT_EQ(eventsStartingWith({"bgm"}), entry.alarmMusic);
            } else {
                EXPECT_TRUE(eventsStartingWith({"bgm"}).empty()) << "the music goes on";
            }
            endGame();
        }
    }
}

TEST_F(PuzzleExitsTest, BoardsAskForNoPanelInTheAdFreeWindowButHideItOnLeaving) {
    struct Case {
        const char* time;
        bool asks;
    } cases[] = {{"2016-12-21 23:00:00", false}, {"2016-12-22 00:00:10", true}, {"2015-12-05 10:00:00", true}};
    for (const Case& c : cases) {
        for (int board = 1; board <= 2; ++board) {
            SCOPED_TRACE(std::string(c.time) + (board == 1 ? " board 1" : " board 2"));
            // Must be set before the board is opened, because openPuzzle is what launches the game
            // in this test.
            options.time = c.time;
            if (board == 1) {
                openPuzzle<puzzle_1_main>();
            } else {
                openPuzzle<puzzle_2_main>();
            }
            EXPECT_EQ(hasEvent("host addPanelToView ()V"), c.asks);
            // This log line comes once in every case, whether or not the board asks for the panel.
            EXPECT_EQ(eventsStartingWith({"log -------------"}).size(), 1u);
            back();
            frames(1);
            // Holds for the first date too, where no panel was requested: leaving hides it without
            // checking.
            EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
            endGame();
        }
    }
}

}  // namespace
