// A child plays with both hands. Every prop a finger carries, on the floors
// and on the puzzle boards, is held by one finger at a time: a second finger
// that lands on it during a carry passes it by, a finger held on it across a
// change of its state does nothing the state forbids, and a carry the system
// cancels is no drop. Each ends on the screen, at its home or where one
// finger put it, with its sounds and counters once.
#include <functional>
#include <string>
#include <vector>

#include "floor_fixture.h"
#include "popup_fixture.h"
#include "puzzle_fixture.h"

#include "station/f1_poleman.h"
#include "station/fireman_1.h"
#include "station/fireman_2.h"
#include "station/fireman_3.h"
#include "station/fireman_4.h"
#include "station/fireman_pole.h"
#include "station/water.h"

namespace {

// --- the station's carried props --------------------------------------------------------

class CarriedPropTest : public FloorFixture {
protected:
    struct Carried {
        const char* name;
        std::function<engine::Node*()> open;  // its floor, the prop ready to be carried and on the screen
        // Where a drop does the prop's one thing (the pole, the engine), in
        // the floor's content; none for the firemen, who act anywhere.
        bool hasTarget;
        engine::Vec2 target;
        const char* dropped;   // the trace line a drop there gives (its start)
        const char* released;  // the trace line every release gives (its start), or null
        bool goesHome;         // a drop elsewhere takes it back home (the water)
    };

    // Every carried prop, as its floor places it (the spare firemen, whom no
    // floor places, on a bare scene).
    std::vector<Carried> carried() {
        return {
            {"the ground floor's pole fireman",
             [this] {
                 openFloor();
                 wait(5);  // landed and idle at (690, 200)
                 return static_cast<engine::Node*>(prop<f1_poleman>());
             },
             true, {450, 250}, "sfx snd/voice/poll_grap_0.mp3", "sfx snd/voice/mivo_1_0.mp3", false},
            {"the upper floor's pole fireman",
             [this] {
                 openUpperFloor();
                 scrollFloorTo(0, 0);
                 return static_cast<engine::Node*>(prop<fireman_pole>());
             },
             true, {250, 150}, "sfx snd/sfx/pop_small.wav", "sfx snd/voice/mivo_", false},
            {"the water",
             [this] {
                 openFloor();
                 scrollTo(2300, 700);
                 floor()->feelWater();
                 wait(2);  // poured and shaken: ready
                 return static_cast<engine::Node*>(prop<water>());
             },
             true, {2022, 348}, "lwf lwf/fire_f1_water/fire_f1_water.lwf water 0", nullptr, true},
            {"the basement's fireman", standing<fireman_1>([this] { openBasement(); }, 512), false, {}, nullptr,
             "sfx snd/voice/mivo_", false},
            {"the telephone fireman", standing<fireman_1>([this] { openFloor(); }, 1400), false, {}, nullptr,
             "store mission_5 ", false},
            {"the ground floor's strong fireman", standing<fireman_3>([this] { openFloor(); }, 1900), false, {},
             nullptr, "sfx snd/voice/strong_", false},
            {"the upper floor's strong fireman", standing<fireman_3>([this] { openUpperFloor(); }, 2200), false, {},
             nullptr, "sfx snd/voice/strong_", false},
            {"spare fireman 2", [this] { return spare<fireman_2>(); }, false, {}, nullptr, "sfx snd/voice/strong_",
             false},
            {"spare fireman 4", [this] { return spare<fireman_4>(); }, false, {}, nullptr, "sfx snd/voice/mivo_",
             false},
        };
    }

    // Opens a floor, brings its content x `x` to the middle of the screen
    // and finds the prop of class T.
    template <typename T>
    std::function<engine::Node*()> standing(std::function<void()> open, float x) {
        return [this, open, x] {
            open();
            scrollFloorTo(x);
            return static_cast<engine::Node*>(prop<T>());
        };
    }
    template <typename T>
    engine::Node* spare() {
        if (!session) launch();
        showScene(touch_probe::createScene());
        T* man = T::gameWithName(HH_SOURCE_DIR "/tests/fixtures/spare_firemen.lwf", 300, 300);
        if (!man) return nullptr;
        man->setPosition(500, 300);
        engine::Director::getInstance()->getRunningScene()->addChild(man);
        frames(1);
        return man;
    }

    // Opens the row's floor afresh (a new launch: nothing carries over) and
    // clears the trace.
    engine::Node* openAfresh(const Carried& row) {
        endGame();
        launch();
        engine::Node* node = row.open();
        EXPECT_NE(node, nullptr) << row.name;
        clearTrace();
        return node;
    }

    // Where a point of the prop's parent shows on the screen.
    static engine::Vec2 onScreenAt(const engine::Node* node, engine::Vec2 inParent) {
        return node->getParent()->convertToWorldSpace(inParent);
    }
    // One finger from where it is to `to` in `moves` moves, a frame apart.
    void slideFinger(int id, engine::Vec2 from, engine::Vec2 to, int moves) {
        for (int i = 1; i <= moves; ++i) {
            const float t = float(i) / float(moves);
            move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, id);
            frames(1);
        }
    }
    // A finger takes the prop, `turn` changes its state to one that refuses
    // touches, and the finger drags by `dx` and lifts: the prop neither
    // moves nor says a thing.
    void heldAsItTurns(engine::Node* node, const std::function<void()>& turn, float dx) {
        clearTrace();
        const engine::Vec2 start = node->getPosition(), grip = centreOf(node);
        down(grip.x, grip.y, 0);
        frames(1);
        turn();
        slideFinger(0, grip, grip + engine::Vec2(dx, 0), 4);
        up(grip.x + dx, grip.y, 0);
        frames(1);
        EXPECT_EQ(node->getPosition(), start);
        EXPECT_TRUE(eventsStartingWith({"sfx "}).empty());
    }
    // A tap by finger `id` (tap() is finger 0's).
    void tapWith(int id, engine::Vec2 at) {
        down(at.x, at.y, id);
        frames(1);
        up(at.x, at.y, id);
        frames(1);
    }
    int count(const char* prefix) const {
        return prefix ? static_cast<int>(eventsStartingWith({prefix}).size()) : 0;
    }
    // Whether the last of the grab and the rest poses played is the grab.
    bool lastPoseIsTheGrab() const {
        bool grab = false;
        for (const std::string& e : eventsStartingWith({"lwf "})) {
            if (e.size() > 5 && e.compare(e.size() - 5, 5, " grap") == 0) grab = true;
            if (e.size() > 7 && e.compare(e.size() - 7, 7, " breath") == 0) grab = false;
        }
        return grab;
    }
    static bool wholeOnScreen(const engine::Node* node) {
        const engine::Vec2 c = centreOf(node);
        const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
        return c.x > 0 && c.x < screen.width && c.y > 0 && c.y < screen.height;
    }
    // Where it rests after one finger let it go at `at` (a drop off target).
    void expectRestsAfterOneFinger(const Carried& row, const engine::Node* node, engine::Vec2 at) {
        if (row.goesHome) {
            EXPECT_EQ(node->getPosition(), engine::Vec2(2422, 248)) << row.name << ": at its home";
        } else {
            EXPECT_NEAR(centreOf(node).x, at.x, 1) << row.name << ": under the finger that carried it";
            EXPECT_NEAR(centreOf(node).y, at.y, 1) << row.name;
        }
        EXPECT_TRUE(wholeOnScreen(node)) << row.name;
    }
};

TEST_F(CarriedPropTest, ASecondFingerDuringACarryPassesThePropBy) {
    for (const Carried& row : carried()) {
        engine::Node* node = openAfresh(row);
        if (!node) continue;
        const engine::Vec2 grip = centreOf(node);
        down(grip.x, grip.y, 0);
        frames(1);
        slideFinger(0, grip, grip + engine::Vec2(20, 10), 2);

        // Finger 1 lands on the prop where it is now, goes for its target
        // (or far off) in more moves than a tap allows, and lifts.
        const engine::Vec2 on = centreOf(node);
        const engine::Vec2 to = row.hasTarget ? onScreenAt(node, row.target) : on + engine::Vec2(150, 80);
        down(on.x, on.y, 1);
        frames(1);
        slideFinger(1, on, to, 12);
        up(to.x, to.y, 1);
        frames(1);

        // Finger 0 carries it on and lets go away from the target.
        const engine::Vec2 held = grip + engine::Vec2(20, 10), off = held + engine::Vec2(60, 20);
        slideFinger(0, held, off, 3);
        up(off.x, off.y, 0);
        frames(1);
        wait(0.5);

        EXPECT_EQ(count(row.dropped), 0) << row.name << ": the second finger dropped it on its target";
        EXPECT_EQ(count(row.released), row.released ? 1 : 0) << row.name << ": one release";
        expectRestsAfterOneFinger(row, node, off);
    }
}

TEST_F(CarriedPropTest, ACancelledCarryIsNoDropAndThePropPlaysOn) {
    for (const Carried& row : carried()) {
        engine::Node* node = openAfresh(row);
        if (!node) continue;
        const engine::Vec2 start = node->getPosition();
        const engine::Vec2 grip = centreOf(node);
        // Carried onto its target (or away) and taken away there.
        const engine::Vec2 to = row.hasTarget ? onScreenAt(node, row.target) : grip + engine::Vec2(-120, 60);
        down(grip.x, grip.y, 0);
        frames(1);
        slideFinger(0, grip, to, 4);
        session->cancel(0);
        frames(1);
        wait(0.5);

        EXPECT_EQ(count(row.dropped), 0) << row.name << ": a cancel is no drop";
        EXPECT_EQ(count(row.released), 0) << row.name << ": nor a release";
        if (row.goesHome) {
            EXPECT_EQ(node->getPosition(), start) << row.name << ": back home";
        } else {
            EXPECT_NEAR(centreOf(node).x, to.x, 1) << row.name << ": where the last move put it";
            EXPECT_NEAR(centreOf(node).y, to.y, 1) << row.name;
        }
        EXPECT_FALSE(lastPoseIsTheGrab()) << row.name << ": still held after the cancel";

        // The next carry is one finger's like any other: onto the target it
        // acts there once (the water's target measured from its real home).
        clearTrace();
        const engine::Vec2 again = centreOf(node);
        const engine::Vec2 there = row.hasTarget ? onScreenAt(node, row.target) : again + engine::Vec2(30, 0);
        down(again.x, again.y, 0);
        frames(1);
        slideFinger(0, again, there, 2);
        up(there.x, there.y, 0);
        frames(1);
        EXPECT_EQ(count(row.hasTarget ? row.dropped : row.released), 1) << row.name << ": the next carry acts once";
    }
}

// The states a finger is held across: the pole firemen go onto the pole
// and come down it with a finger on them; the water pours, and is
// delivered, under a finger; the firemen's floor opens a popup over a
// fireman being carried.
TEST_F(CarriedPropTest, AFingerHeldAcrossAStateChangeDoesOnlyWhatTheStateAllows) {
    struct Case {
        const char* name;
        std::function<void()> play;
    } cases[] = {
        {"the ground floor's pole fireman: a finger on him as he goes onto the pole",
         [this] {
             openFloor();
             wait(5);
             f1_poleman* man = prop<f1_poleman>();
             clearTrace();
             // One finger puts him on the pole; finger 1 lands on him at
             // once, held through the slide, the landing and the walk, and
             // drags only when he stands again.
             press(centreOf(man), 2, engine::Vec2(-120, 20));
             ASSERT_EQ(man->state, f1_poleman::kSliding);
             const engine::Vec2 on = centreOf(man);
             down(on.x, on.y, 1);
             frames(1);
             wait(3);
             ASSERT_EQ(man->state, f1_poleman::kIdle);
             slideFinger(1, on, on + engine::Vec2(200, 0), 4);
             up(on.x + 200, on.y, 1);
             frames(1);
             EXPECT_EQ(man->getPosition(), engine::Vec2(690, 170)) << "where he landed";
             EXPECT_EQ(sfxCount("snd/voice/poll_grap_0.mp3"), 1);
             EXPECT_EQ(sfxCount("snd/sfx/mole.mp3"), 1);
             EXPECT_EQ(sfxCount("snd/voice/mivo_1_0.mp3"), 0) << "finger 1 never held him";

             // A finger that holds him when he turns to sliding, whatever
             // turns him, is done with him.
             heldAsItTurns(man, [man] { man->state = f1_poleman::kSliding; }, -200);
         }},
        {"the upper floor's pole fireman: a finger on him through the wait and the slide",
         [this] {
             openUpperFloor();
             scrollFloorTo(0, 0);
             fireman_pole* man = prop<fireman_pole>();
             clearTrace();
             press(centreOf(man), 3, engine::Vec2(-100, 0));
             ASSERT_EQ(man->state, fireman_pole::kOnThePole);
             const engine::Vec2 on = centreOf(man);
             down(on.x, on.y, 1);
             frames(1);
             slideFinger(1, on, {700, 400}, 80);  // through the wait into the slide
             up(700, 400, 1);
             frames(1);
             EXPECT_NEAR(man->getPositionX(), 268, 0.01f) << "on the pole";
             EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
             EXPECT_EQ(sfxCount("snd/voice/pole_2_0.mp3"), 1);
             EXPECT_TRUE(eventsStartingWith({"sfx snd/voice/mivo_"}).empty());
             wait(3);
             EXPECT_EQ(countEvent("enter f1_main"), 1) << "one way down";

             // A finger that holds him when he is put on the pole, whatever
             // puts him there, is done with him.
             openUpperFloor();
             scrollFloorTo(0, 0);
             man = prop<fireman_pole>();
             heldAsItTurns(man, [man] { man->state = fireman_pole::kOnThePole; }, -400);
         }},
        {"the water: a finger on it while it pours, and on it once delivered",
         [this] {
             openFloor();
             scrollTo(2300, 700);
             water* drop = prop<water>();
             clearTrace();
             // A finger already on it as it pours carries it once it is
             // ready, from its home, and a miss takes it home.
             floor()->feelWater();
             const engine::Vec2 home = centreOf(drop);
             down(home.x, home.y, 0);
             frames(1);
             slideFinger(0, home, home + engine::Vec2(0, 40), 3);
             EXPECT_EQ(drop->getPosition(), engine::Vec2(2422, 248)) << "pouring: not carried";
             wait(2);
             ASSERT_EQ(drop->state, water::kReady);
             slideFinger(0, home + engine::Vec2(0, 40), home + engine::Vec2(100, 100), 3);
             EXPECT_EQ(drop->getPosition(), engine::Vec2(2522, 348)) << "ready: carried";
             up(home.x + 100, home.y + 100, 0);
             frames(1);
             wait(0.5);
             EXPECT_EQ(drop->getPosition(), engine::Vec2(2422, 248));

             // Delivered by one finger; a finger on the hidden water through
             // its return moves nothing, and the water is home, idle, once.
             const engine::Vec2 engineAt = home + engine::Vec2(-400, 100);
             down(home.x, home.y, 0);
             frames(1);
             slideFinger(0, home, engineAt, 3);
             up(engineAt.x, engineAt.y, 0);
             frames(1);
             ASSERT_EQ(drop->state, water::kDelivered);
             down(home.x, home.y, 1);
             frames(1);
             wait(2.5);
             slideFinger(1, home, engineAt, 3);
             up(engineAt.x, engineAt.y, 1);
             frames(1);
             EXPECT_EQ(drop->getPosition(), engine::Vec2(2422, 248));
             EXPECT_EQ(drop->state, water::kIdle);
             EXPECT_EQ(countEvent("lwf lwf/fire_f1_water/fire_f1_water.lwf water 0"), 1);
             EXPECT_EQ(countEvent("lwf lwf/fire_car_02/fire_car_02.lwf firecar_02 breath"), 1);
         }},
        {"the telephone fireman: carried while a tap on the first engine opens its popup",
         [this] {
             openFloor();
             scrollTo(1400);
             fireman_1* man = prop<fireman_1>();
             clearTrace();
             const engine::Vec2 grip = centreOf(man);
             down(grip.x, grip.y, 0);
             frames(1);
             slideFinger(0, grip, grip + engine::Vec2(-40, 20), 2);
             tapWith(1, onScreenAt(man, {1380, 200}));
             ASSERT_TRUE(hasEvent("enter popup_puzzle"));
             slideFinger(0, grip + engine::Vec2(-40, 20), grip + engine::Vec2(-80, 40), 2);
             up(grip.x - 80, grip.y + 40, 0);
             frames(1);
             EXPECT_NEAR(centreOf(man).x, grip.x - 80, 1) << "carried on behind the popup";
             EXPECT_EQ(stored("mission_5"), "1");
             EXPECT_EQ(eventsStartingWith({"store mission_5 "}).size(), 1u);
         }},
        {"the ground floor's strong fireman: carried while the telephone fireman's release awards a trophy",
         [this] {
             openFloor();
             scrollTo(1650);  // both on the screen
             store("mission_5", 4);
             fireman_3* man = prop<fireman_3>();
             clearTrace();
             const engine::Vec2 grip = centreOf(man);
             down(grip.x, grip.y, 0);
             frames(1);
             slideFinger(0, grip, grip + engine::Vec2(-40, 20), 2);
             tapWith(1, centreOf(prop<fireman_1>()));
             ASSERT_TRUE(hasEvent("enter popup_archive"));
             slideFinger(0, grip + engine::Vec2(-40, 20), grip + engine::Vec2(-80, 40), 2);
             up(grip.x - 80, grip.y + 40, 0);
             frames(1);
             EXPECT_NEAR(centreOf(man).x, grip.x - 80, 1) << "carried on behind the popup";
             EXPECT_EQ(eventsStartingWith({"sfx snd/voice/strong_"}).size(), 1u);
             EXPECT_EQ(stored("mission_5"), "5");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endGame();
        launch();
        c.play();
    }
}

// --- the puzzle boards' pictures and pieces ---------------------------------------------

class CarriedPieceTest : public PuzzleFixture {
protected:
    struct Board {
        const char* name;
        std::function<void()> open;
        std::function<engine::Node*()> picture;  // the one to carry
        std::function<engine::Node*()> slot;     // where it fits
        std::function<engine::Node*()> other;    // a second picture or the board's own spot for finger 1
        std::function<engine::Node*()> board;
        std::function<int()> placed;
    };
    std::vector<Board> boards() {
        return {
            {"puzzle 1's tray picture", [this] { openPuzzle<puzzle_1_main>(); }, [] { return trayPicture(2); },
             [] { return static_cast<engine::Node*>(slot1(0)); }, [] { return trayPicture(1); },
             [] { return static_cast<engine::Node*>(puzzle_1_main::sharedpuzzle_1_main()); },
             [] { return puzzle_1_main::sharedpuzzle_1_main()->placedCount; }},
            {"puzzle 2's piece", [this] { openPuzzle<puzzle_2_main>(); },
             [] { return static_cast<engine::Node*>(piece()); }, [] { return static_cast<engine::Node*>(slot2(0)); },
             [] { return static_cast<engine::Node*>(piece()); },
             [] { return static_cast<engine::Node*>(puzzle_2_main::sharedpuzzle_2_main()); },
             [] { return puzzle_2_main::sharedpuzzle_2_main()->placedCount; }},
        };
    }
    int filled() const { return static_cast<int>(eventsStartingWith({"sfx snd/sfx/mole.mp3"}).size()); }
    int flyBacks() const { return static_cast<int>(eventsStartingWith({"sfx snd/sfx/pop_small.wav"}).size()); }
};

TEST_F(CarriedPieceTest, ASecondFingerDuringACarryNeitherTakesNorDropsIt) {
    for (const Board& b : boards()) {
        SCOPED_TRACE(b.name);
        endGame();
        b.open();
        wait(3);
        const engine::Vec2 from = centreOf(b.picture()), at = centreOf(b.slot());
        down(from.x, from.y, 0);
        frames(1);
        move(from.x, from.y + 60, 0);
        frames(1);
        // Finger 1 takes a picture (or the same piece) and lifts on the slot.
        const engine::Vec2 second = centreOf(b.other());
        down(second.x, second.y, 1);
        frames(1);
        move(at.x, at.y, 1);
        frames(1);
        up(at.x, at.y, 1);
        frames(1);
        EXPECT_EQ(copies(b.board()), 1);
        EXPECT_EQ(b.placed(), 0) << "finger 1's lift is no drop";
        // Finger 0 drops it on its slot: once.
        move(at.x, at.y, 0);
        frames(1);
        up(at.x, at.y, 0);
        frames(1);
        EXPECT_EQ(b.placed(), 1);
        EXPECT_EQ(filled(), 1);
        EXPECT_EQ(flyBacks(), 0);
        EXPECT_EQ(copies(b.board()), 0);
    }
}

TEST_F(CarriedPieceTest, ACancelledCarryFliesBackOnceAndTheNextDropFills) {
    for (const Board& b : boards()) {
        SCOPED_TRACE(b.name);
        endGame();
        b.open();
        wait(3);
        const engine::Vec2 from = centreOf(b.picture()), at = centreOf(b.slot());
        down(from.x, from.y, 0);
        frames(1);
        move(at.x, at.y, 0);
        frames(1);
        session->cancel(0);
        frames(10);
        EXPECT_EQ(b.placed(), 0) << "over its slot, and still no drop";
        EXPECT_EQ(flyBacks(), 1);
        EXPECT_EQ(copies(b.board()), 0);
        dropOn(b.picture(), b.slot());
        EXPECT_EQ(b.placed(), 1);
        EXPECT_EQ(filled(), 1);
    }
}

// Puzzle 1's shutters open, and puzzle 2's vehicle slides, under a finger
// that carries a picture: the drop counts where the finger lifts, once.
TEST_F(CarriedPieceTest, ACarryHeldAcrossTheBoardsChangeDropsOnce) {
    {
        SCOPED_TRACE("puzzle 1's shutters open during the carry");
        openPuzzle<puzzle_1_main>();
        const engine::Vec2 from = centreOf(trayPicture(2)), at = centreOf(slot1(0));
        down(from.x, from.y, 0);
        frames(1);
        move(from.x, from.y + 60, 0);
        wait(3);
        EXPECT_EQ(countEvent("lwf lwf/fire_puzzle_01_shutter/fire_puzzle_01_shutter.lwf fire_shutter open"), 3);
        move(at.x, at.y, 0);
        frames(1);
        up(at.x, at.y, 0);
        frames(1);
        EXPECT_EQ(puzzle_1_main::sharedpuzzle_1_main()->placedCount, 1);
        EXPECT_EQ(filled(), 1);
    }
    endGame();
    {
        SCOPED_TRACE("puzzle 2's vehicle slides during the carry of piece 9");
        openPuzzle<puzzle_2_main>();
        puzzle_2_main* board = puzzle_2_main::sharedpuzzle_2_main();
        for (int n = 0; n < 8; ++n) dropOn(piece(), slot2(n));
        ASSERT_EQ(board->placedCount, 8);
        clearTrace();
        // Piece 9 waits hidden while the vehicle slides; a finger takes it
        // at once and holds it through the slide.
        const engine::Vec2 from = centreOf(piece());
        down(from.x, from.y, 0);
        frames(1);
        move(from.x - 50, from.y, 0);
        wait(4);
        const engine::Vec2 at = centreOf(slot2(8));
        move(at.x, at.y, 0);
        frames(1);
        up(at.x, at.y, 0);
        frames(1);
        EXPECT_EQ(board->placedCount, 9);
        EXPECT_EQ(filled(), 1);
        EXPECT_EQ(copies(board), 0);
    }
}

}  // namespace
