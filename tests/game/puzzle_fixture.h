#pragma once
// Puts a test straight into a puzzle scene, through the scene loader as the
// ground floor's puzzle popup does, and finds what a finger would touch
// there: the tray pictures, the silhouettes, the car.
//
//   class MyTest : public PuzzleFixture {};
//   TEST_F(MyTest, Something) {
//       openPuzzle<puzzle_1_main>();
//       dropOn(trayPicture(2), slot(0));
//       EXPECT_EQ(slot(0)->isFilled, 1);
//   }
//
// Opening and timing come from the mission fixture.
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/graphics/clipping_node.h"
#include "engine/graphics/sprite.h"
#include "engine/movie/movie.h"
#include "engine/ui/scroll_view.h"
#include "puzzles/puzzle_1_main.h"
#include "puzzles/puzzle_1_part.h"
#include "puzzles/puzzle_2_item.h"
#include "puzzles/puzzle_2_main.h"
#include "puzzles/puzzle_2_part.h"
#include "shell/Management.h"
#include "mission_fixture.h"

class PuzzleFixture : public MissionFixture {
protected:
    // Opens scene T the way the station does, once its fade is over.
    // `alarm`: the station's alarm was running, with its warning music.
    // The trace starts afresh just before.
    template <typename T>
    T* openPuzzle(bool alarm = false) {
        if (!session) launch();
        if (alarm) {
            Management::sharedManagement()->isSirenOn = true;
            engine::Audio::get().playBackgroundMusic("snd/bgm/warning.mp3", true);
        }
        clearTrace();
        return openScene<T>();
    }

    // --- what a finger touches -------------------------------------------------------
    // Puzzle 1's tray picture `number` (1..8) and silhouette `nth` (0..13,
    // in the order the board makes them).
    static engine::Node* trayPicture(int number) { return find("puzzle_1_item", number - 1); }
    static puzzle_1_part* slot1(int nth) { return static_cast<puzzle_1_part*>(find("puzzle_1_part", nth)); }
    static puzzle_2_part* slot2(int nth) { return static_cast<puzzle_2_part*>(find("puzzle_2_part", nth)); }
    static puzzle_2_item* piece() { return static_cast<puzzle_2_item*>(find("puzzle_2_item")); }
    static engine::ScrollView* tray() { return static_cast<engine::ScrollView*>(find("ScrollView")); }
    // The copies on the board: the sprites at z 10 straight under a board.
    static int copies(const engine::Node* board) {
        int n = 0;
        for (const engine::Node* child : board->getChildren())
            n += child->getLocalZOrder() == 10 && engine::nodeClassName(child) == "Sprite" ? 1 : 0;
        return n;
    }

    // The sound effects played since the trace was cleared, by path, in order.
    std::vector<std::string> sfxPlayed() const {
        std::vector<std::string> out;
        for (const std::string& e : eventsStartingWith({"sfx "})) out.push_back(e.substr(4, e.rfind(' ') - 4));
        return out;
    }

    // The iris's hole, whose scale is the opening.
    static engine::Node* irisHole() {
        auto* clip = static_cast<engine::ClippingNode*>(find("ClippingNode"));
        return clip ? clip->getStencil()->getChildren().front() : nullptr;
    }
    // The back button's centre.
    static engine::Vec2 backButton() { return centreOf(find("MenuItemImage")); }

    // One finger from `from` to `to` in `steps` moves a frame apart, then
    // lifted there; one more frame lets the lift be handled.
    void dragFinger(engine::Vec2 from, engine::Vec2 to, int id = 0, int steps = 4) {
        down(from.x, from.y, id);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, id);
            frames(1);
        }
        up(to.x, to.y, id);
        frames(1);
    }
    void dropOn(const engine::Node* picture, const engine::Node* target, int id = 0) {
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(target, nullptr);
        dragFinger(centreOf(picture), centreOf(target), id);
    }
    void dropAt(const engine::Node* picture, engine::Vec2 at, int id = 0) {
        ASSERT_NE(picture, nullptr);
        dragFinger(centreOf(picture), at, id);
    }
};
