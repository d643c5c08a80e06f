// Puzzle 1's board: the shutters, the tray, the drop rule (right, wrong,
// filled, beside, overlapping, under closed shutters, two fingers, a
// cancel) and the end of the board.
#include <algorithm>
#include <vector>

#include "puzzle_fixture.h"
#include "engine/base/log.h"

namespace {

// The tray picture that fits each silhouette, in the order the board makes them.
const int kFits[14] = {2, 2, 2, 8, 8, 8, 3, 3, 1, 4, 7, 6, 5, 5};

class Puzzle1BoardTest : public PuzzleFixture {
protected:
    puzzle_1_main* board() const { return puzzle_1_main::sharedpuzzle_1_main(); }
    // Scrolls the tray (as a finger would, but at once) so that picture
    // `number` shows whole in its window, and returns it.
    engine::Node* showPicture(int number) {
        engine::ScrollView* view = tray();
        const float x = (number - 1) * 285.0f + 90;
        const float offset = std::clamp(390.0f - x, view->minContainerOffset().x, 0.0f);
        view->setContentOffset(engine::Vec2(offset, 0));
        frames(1);
        return trayPicture(number);
    }
    std::vector<int> filled() const {
        std::vector<int> out;
        for (int i = 0; i < 14; ++i)
            if (slot1(i)->isFilled) out.push_back(i);
        return out;
    }
    void fill(int nth) { dropOn(showPicture(kFits[nth]), slot1(nth)); }
};

TEST_F(Puzzle1BoardTest, ShuttersOpenLeftToRightWhileTheIrisOpensAndTheStartLineFollows) {
    openPuzzle<puzzle_1_main>();
    engine::Node* hole = irisHole();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->getScale(), 0);
    wait(4);

    std::vector<long long> doors;
    for (const std::string& line : session->trace())
        if (line.find(" sfx snd/sfx/door2.mp3 ") != std::string::npos) doors.push_back(std::stoll(line) - builtAt);
    EXPECT_EQ(doors, (std::vector<long long>{120, 144, 168}));
    EXPECT_EQ(countEvent("lwf lwf/fire_puzzle_01_shutter/fire_puzzle_01_shutter.lwf fire_shutter open"), 3);
    EXPECT_EQ(sfxFrame("snd/voice/puzzle_1_start_0.mp3") - builtAt, 150);
    EXPECT_FLOAT_EQ(hole->getScale(), 2.2f);
    EXPECT_TRUE(hasEvent("host addPanelToView ()V"));
}

// One drop on a fresh board, each case from its own start.
TEST_F(Puzzle1BoardTest, DropsFillOnlyAMatchingEmptySilhouetteUnderTheLiftingFinger) {
    struct Case {
        const char* what;
        int prefill;          // a silhouette filled first, -1 for none
        int picture;          // the tray picture dragged, 0 for a plain tap
        int onSlot;           // the silhouette the finger lifts on, -1: at `at`
        engine::Vec2 at;
        int fills;            // the silhouette filled by the drop, -1 for none
    } cases[] = {
        {"right picture", -1, 2, 0, {}, 0},
        {"another picture's silhouette", -1, 1, 0, {}, -1},
        {"an already filled silhouette", 0, 2, 0, {}, -1},
        {"beside every silhouette", -1, 2, -1, {600, 300}, -1},
        {"lifted on the tray picture itself", -1, 2, -1, {0, 0}, -1},
        {"a plain tap on a silhouette", -1, 0, 0, {}, -1},
        {"where two 01s overlap: the later made", -1, 2, -1, {137, 568}, 1},
        {"where 02 and 03 overlap: the later made", -1, 3, -1, {507, 613}, 7},
        {"picture 3 on silhouette 02", -1, 3, 6, {}, 6},
        {"picture 5 on the second 09", -1, 5, 13, {}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openPuzzle<puzzle_1_main>();
        if (c.prefill >= 0) fill(c.prefill);
        clearTrace();
        if (c.picture == 0) {
            tap(centreOf(slot1(c.onSlot)));
            frames(1);
        } else {
            engine::Node* picture = showPicture(c.picture);
            const engine::Vec2 from = centreOf(picture);
            const engine::Vec2 to = c.onSlot >= 0 ? centreOf(slot1(c.onSlot)) : c.at == engine::Vec2() ? from : c.at;
            if (to == from) {
                down(from.x, from.y);
                frames(1);
                up(from.x, from.y);
                frames(1);
            } else {
                dragFinger(from, to);
            }
        }

        std::vector<int> expected;
        if (c.prefill >= 0) expected.push_back(c.prefill);
        if (c.fills >= 0) expected.push_back(c.fills);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filled(), expected);
        if (c.fills >= 0) {
            puzzle_1_part* slot = slot1(c.fills);
            EXPECT_EQ(slot->getOpacity(), 0) << "the white silhouette vanishes";
            EXPECT_TRUE(slot->colourSprite->isVisible());
            EXPECT_EQ(slot->colourSprite->getOpacity(), 255);
            EXPECT_TRUE(hasEvent("log in"));
            EXPECT_EQ(sfxPlayed(), (std::vector<std::string>{
                                       engine::format("snd/puzzle_1/puzzle_1_%d_0.mp3", c.picture), "snd/sfx/mole.mp3"}))
                << "the name, then the slot's sound";
            EXPECT_TRUE(tree().find(engine::format("file=img/puzzle_1/puzzle1_name_0%d.png", c.picture)) != std::string::npos);
            EXPECT_EQ(copies(board()), 0) << "a taken copy vanishes at once";
            wait(1.8);
            EXPECT_EQ(tree().find("file=img/puzzle_1/puzzle1_name_bg.png"), std::string::npos)
                << "the name card goes 1.75 s after the drop";
        } else {
            EXPECT_FALSE(hasEvent("log in"));
            EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), c.picture == 0 ? 0 : 1);
            EXPECT_EQ(copies(board()), c.picture == 0 ? 0 : 1) << "a refused copy flies back first";
            frames(6);
            EXPECT_EQ(copies(board()), 0);
        }
        endGame();
    }
}

TEST_F(Puzzle1BoardTest, DropsCountUnderClosedShutters) {
    openPuzzle<puzzle_1_main>();
    auto* shutterMovie = static_cast<engine::Movie*>(find("Movie", 1));
    dropOn(trayPicture(2), slot1(0));
    EXPECT_EQ(shutterMovie->getInstance("fire_shutter").label, "close");
    EXPECT_EQ(filled(), (std::vector<int>{0}));
}

TEST_F(Puzzle1BoardTest, PicturesStayInTheTrayForEachOfTheirSilhouettes) {
    openPuzzle<puzzle_1_main>();
    for (int nth : {2, 0, 1}) fill(nth);
    EXPECT_EQ(filled(), (std::vector<int>{0, 1, 2}));
    for (int i = 1; i <= 8; ++i) EXPECT_NE(trayPicture(i), nullptr);
    EXPECT_EQ(board()->placedCount, 3);
}

TEST_F(Puzzle1BoardTest, ASecondFingerNeitherSwapsThePictureNorCopiesNorDrops) {
    openPuzzle<puzzle_1_main>();
    const engine::Vec2 two = centreOf(trayPicture(2)), one = centreOf(trayPicture(1));
    down(two.x, two.y, 0);
    frames(1);
    move(two.x, two.y + 50, 0);
    frames(1);
    // A second finger on picture 1, lifted on picture 2's silhouette, then
    // on picture 1's own: neither is a drop.
    for (int target : {0, 8}) {
        down(one.x, one.y, 1);
        frames(1);
        const engine::Vec2 at = centreOf(slot1(target));
        move(at.x, at.y, 1);
        frames(1);
        up(at.x, at.y, 1);
        frames(1);
        EXPECT_EQ(copies(board()), 1);
    }
    EXPECT_TRUE(filled().empty());
    EXPECT_EQ(board()->drag.selectedNumber, 2);

    const engine::Vec2 at = centreOf(slot1(0));
    move(at.x, at.y, 0);
    frames(1);
    up(at.x, at.y, 0);
    frames(1);
    EXPECT_EQ(filled(), (std::vector<int>{0}));
}

TEST_F(Puzzle1BoardTest, ACancelledDragFliesBackAndTheBoardPlaysOn) {
    openPuzzle<puzzle_1_main>();
    const engine::Vec2 two = centreOf(trayPicture(2));
    down(two.x, two.y);
    frames(1);
    move(two.x, 500);
    frames(1);
    clearTrace();
    session->cancel(0);
    frames(1);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 1);
    frames(6);
    EXPECT_EQ(copies(board()), 0);
    EXPECT_FALSE(board()->drag.isItemTouched);

    // The tray scrolls again, and the next drag drops.
    dragFinger({265, 129}, {165, 129});
    EXPECT_FLOAT_EQ(tray()->getContentOffset().x, -100);
    fill(0);
    EXPECT_EQ(filled(), (std::vector<int>{0}));
}

TEST_F(Puzzle1BoardTest, TheTrayScrollsOnlyByItsFreeSpotsAndBouncesBackAtItsEnds) {
    openPuzzle<puzzle_1_main>();
    // Between pictures 1 and 2: the tray follows the finger.
    dragFinger({265, 129}, {65, 129});
    EXPECT_FLOAT_EQ(tray()->getContentOffset().x, -200);
    // Past the left end it follows, then slides back.
    dragFinger({265 - 200 + 285, 129}, {265 - 200 + 285 + 400, 129});
    EXPECT_GT(tray()->getContentOffset().x, 0);
    wait(0.5);
    EXPECT_FLOAT_EQ(tray()->getContentOffset().x, 0);

    // A drag that starts on a picture never moves the tray, not even its first step.
    const engine::Vec2 two = centreOf(trayPicture(2));
    down(two.x, two.y);
    frames(1);
    move(two.x - 100, two.y);
    frames(1);
    EXPECT_FLOAT_EQ(tray()->getContentOffset().x, 0);
    EXPECT_EQ(copies(board()), 1);
    up(two.x - 100, two.y);
    wait(0.5);

    // Picture 4 lies beyond the window's right edge, still on the screen: no touch.
    const engine::Vec2 four = centreOf(trayPicture(4));
    ASSERT_GT(four.x, 812);
    ASSERT_LT(four.x, 1024);
    clearTrace();
    dragFinger(four, centreOf(slot1(9)));
    EXPECT_TRUE(filled().empty());
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0) << "no copy was made";
}

TEST_F(Puzzle1BoardTest, TheFourteenthDropEndsTheBoardWithItsClosingLine) {
    options.lang = "ko";
    openPuzzle<puzzle_1_main>();
    for (int nth = 0; nth < 13; ++nth) fill(nth);
    EXPECT_FALSE(hasEvent("log all clear"));
    clearTrace();
    fill(13);
    const long long last = sfxFrame("snd/puzzle_1/puzzle_1_5_1.mp3");
    ASSERT_GE(last, 0);
    EXPECT_EQ(filled().size(), 14u);

    // No drag starts any more.
    dropOn(trayPicture(kFits[13]), slot1(0));
    EXPECT_EQ(copies(board()), 0);
    EXPECT_EQ(sfxCount("snd/sfx/pop_small.wav"), 0);

    wait(4.5);
    EXPECT_EQ(frameOf("log all clear") - last, 120);
    EXPECT_EQ(sfxFrame("snd/puzzle_1/puzzle_1_end_2_1.mp3") - last, 120);
    EXPECT_EQ(frameOf("exit puzzle_1_main") - last, 240);
    EXPECT_EQ(countEvent("enter puzzle_1_ending"), 1);
    EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
    EXPECT_EQ(puzzle_1_main::sharedpuzzle_1_main(), nullptr);
}

}  // namespace
