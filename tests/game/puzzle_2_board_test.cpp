// Puzzle 2's board: pieces one at a time in order, the twin wheels, the
// slide with the walking fireman after the eighth piece, and the end.
#include <vector>

#include "puzzle_fixture.h"
#include "puzzles/puzzle_2_man.h"

namespace {

// The silhouette each piece fills first (pieces 11 and 12 share two).
const int kSlotOf[16] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

class Puzzle2BoardTest : public PuzzleFixture {
protected:
    puzzle_2_main* board() const { return puzzle_2_main::sharedpuzzle_2_main(); }
    static puzzle_2_man* fireman() { return static_cast<puzzle_2_man*>(find("puzzle_2_man")); }
    static engine::Node* spriteAt(int z, const std::string& file) {
        for (engine::Node* child : puzzle_2_main::sharedpuzzle_2_main()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && child->getLocalZOrder() == z && sprite->getFile() == file) return sprite;
        }
        return nullptr;
    }
    static engine::Node* trayBackground() { return spriteAt(1, "img/puzzle_2/puzzle2_menu_bg.png"); }
    static engine::Node* body() { return spriteAt(1, "img/puzzle_2/puzzle2_obj_body.png"); }
    // Places pieces until `count` are on, waiting out the slide after the eighth.
    void placeUpTo(int count) {
        while (board()->placedCount < count) {
            const int n = board()->placedCount + 1;
            dropOn(piece(), slot2(kSlotOf[n]));
            if (n == 8) wait(3.6);
        }
    }
};

TEST_F(Puzzle2BoardTest, PiecesComeOneAtATimeInOrderAndAWrongDropKeepsThePiece) {
    openPuzzle<puzzle_2_main>();
    // The iris opens as on puzzle 1's board: 1 s in, over 1.25 s.
    EXPECT_EQ(irisHole()->getScale(), 0);
    atSecond(1);
    EXPECT_EQ(irisHole()->getScale(), 0);
    wait(1.25);
    EXPECT_FLOAT_EQ(irisHole()->getScale(), 2.2f);
    EXPECT_EQ(sfxFrame("snd/voice/puzzle_2_start_0.mp3") - builtAt, 120);
    ASSERT_NE(piece(), nullptr);
    EXPECT_EQ(piece()->pieceNumber, 1);
    EXPECT_EQ(piece()->getPosition(), engine::Vec2(300, 384 + 230));

    struct Case {
        int onSlot;
        engine::Vec2 at;
    } refused[] = {{1, {}}, {-1, {600, 700}}};
    for (const Case& c : refused) {
        clearTrace();
        dropAt(piece(), c.onSlot >= 0 ? centreOf(slot2(c.onSlot)) : c.at);
        EXPECT_EQ(sfxPlayed(), (std::vector<std::string>{"snd/sfx/pop_small.wav"}));
        EXPECT_EQ(piece()->pieceNumber, 1) << "the same piece stays on offer";
    }

    clearTrace();
    dropOn(piece(), slot2(0));
    EXPECT_EQ(slot2(0)->isFilled, 1);
    EXPECT_EQ(slot2(0)->getOpacity(), 0);
    EXPECT_TRUE(slot2(0)->colourSprite->isVisible());
    const std::vector<std::string> sounds = sfxPlayed();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0].rfind("snd/puzzle_2/puzzle2_", 0) == 0 && sounds[0].size() == 28) << sounds[0];
    EXPECT_EQ(sounds[1], "snd/sfx/mole.mp3");
    EXPECT_EQ(piece()->pieceNumber, 2);
    EXPECT_EQ(copies(board()), 0);

    // A filled silhouette takes nothing more.
    clearTrace();
    dropOn(piece(), slot2(0));
    EXPECT_EQ(sfxPlayed(), (std::vector<std::string>{"snd/sfx/pop_small.wav"}));
    EXPECT_EQ(board()->placedCount, 1);
}

TEST_F(Puzzle2BoardTest, EitherWheelFitsEitherWheelSlot) {
    openPuzzle<puzzle_2_main>();
    placeUpTo(10);
    ASSERT_EQ(piece()->pieceNumber, 11);
    EXPECT_EQ(piece()->getFile(), "img/puzzle_2/puzzle2_menu_11.png");
    dropOn(piece(), slot2(11));  // piece 11 on slot 12
    EXPECT_EQ(slot2(11)->isFilled, 1);
    ASSERT_EQ(piece()->pieceNumber, 12);
    EXPECT_EQ(piece()->getFile(), "img/puzzle_2/puzzle2_menu_11.png") << "the same wheel";
    dropOn(piece(), slot2(11));
    EXPECT_EQ(board()->placedCount, 11) << "slot 12 is taken";
    dropOn(piece(), slot2(10));
    EXPECT_EQ(slot2(10)->isFilled, 1);
    EXPECT_EQ(piece()->pieceNumber, 13);
    EXPECT_EQ(piece()->getFile(), "img/puzzle_2/puzzle2_menu_12.png");
}

TEST_F(Puzzle2BoardTest, AfterTheEighthPieceTheVehicleSlidesAndTheFiremanWalksAcross) {
    openPuzzle<puzzle_2_main>();
    const float W = 1024, H = 768;
    placeUpTo(7);
    clearTrace();
    dropOn(piece(), slot2(7));
    const long long eighth = frameWith("sfx snd/sfx/mole.mp3");
    ASSERT_EQ(board()->placedCount, 8);

    // The tray and piece 9 wait unseen, already at the right tray place.
    ASSERT_NE(piece(), nullptr);
    EXPECT_EQ(piece()->pieceNumber, 9);
    EXPECT_FALSE(piece()->isVisible());
    EXPECT_FALSE(trayBackground()->isVisible());
    EXPECT_EQ(piece()->getPosition(), engine::Vec2(W - 190, H / 2 + 230));
    EXPECT_FALSE(fireman()->frontMovie->isVisible());
    EXPECT_TRUE(fireman()->sideMovie->isVisible());
    EXPECT_EQ(fireman()->sideMovie->getInstance("fireman_01_side").label, "walk");

    session->frames(static_cast<int>(eighth + 150 - frame()));  // 2.5 s
    EXPECT_EQ(fireman()->getPosition(), engine::Vec2(W / 2 + 320, 150));
    session->frames(static_cast<int>(eighth + 180 - frame()));  // 3 s
    EXPECT_EQ(body()->getPosition(), engine::Vec2(W / 2 + 540 - 910, H / 2 - 50));
    EXPECT_EQ(slot2(14)->getPosition(), engine::Vec2(W / 2 + 1065 - 910, H / 2 + 148));
    EXPECT_FALSE(piece()->isVisible());
    session->frames(static_cast<int>(eighth + 210 - frame()));  // 3.5 s
    EXPECT_TRUE(fireman()->frontMovie->isVisible());
    EXPECT_FALSE(fireman()->sideMovie->isVisible());
    EXPECT_TRUE(piece()->isVisible());
    EXPECT_TRUE(trayBackground()->isVisible());
    EXPECT_EQ(trayBackground()->getPosition(), engine::Vec2(W - 190, H / 2 + 230));
    wait(0.5);
    EXPECT_FLOAT_EQ(piece()->getScale(), 1.0f);

    dropOn(piece(), slot2(8));
    EXPECT_EQ(slot2(8)->isFilled, 1);
    EXPECT_EQ(piece()->getPosition(), engine::Vec2(W - 190, H / 2 + 230));
}

// Kept as the board has it: the hidden piece 9 still takes a finger during
// the slide, and a drop then is tested where the silhouettes are just then.
TEST_F(Puzzle2BoardTest, HiddenPieceNineCanBeDroppedWhereItsSlotIsDuringTheSlide) {
    openPuzzle<puzzle_2_main>();
    placeUpTo(7);
    dropOn(piece(), slot2(7));
    wait(1.5);
    ASSERT_FALSE(piece()->isVisible());
    const engine::Vec2 slotNow = centreOf(slot2(8));
    dragFinger(centreOf(piece()), slotNow, 0, 1);
    EXPECT_EQ(slot2(8)->isFilled, 1);
    EXPECT_EQ(piece()->pieceNumber, 10);
    wait(2.5);
    EXPECT_TRUE(piece()->isVisible());
}

TEST_F(Puzzle2BoardTest, ATouchOnTheFiremanGoesNoFurtherBeforeAndAfterHisWalk) {
    openPuzzle<puzzle_2_main>();
    for (int walked = 0; walked < 2; ++walked) {
        SCOPED_TRACE(walked ? "after the walk" : "before the walk");
        // The piece moved under him for the test: a finger on both reaches him only.
        piece()->setPosition(fireman()->getPosition());
        frames(1);
        clearTrace();
        dropOn(piece(), slot2(board()->placedCount));
        EXPECT_EQ(board()->placedCount, walked ? 8 : 0);
        EXPECT_TRUE(sfxPlayed().empty());
        if (!walked) {
            piece()->setPosition(300, 384 + 230);
            placeUpTo(8);
        }
    }
}

TEST_F(Puzzle2BoardTest, TheFifteenthPieceTakesTheTrayAwayAndEndsTheBoard) {
    options.lang = "ko";
    openPuzzle<puzzle_2_main>();
    placeUpTo(14);
    clearTrace();
    dropOn(piece(), slot2(14));
    const long long last = frameOf("log clear");
    ASSERT_GE(last, 0);
    EXPECT_EQ(piece(), nullptr);
    EXPECT_EQ(trayBackground(), nullptr);
    EXPECT_EQ(sfxPlayed(), (std::vector<std::string>{"snd/puzzle_2/puzzle2_ending_1.mp3", "snd/sfx/mole.mp3"}));
    wait(2.5);
    EXPECT_EQ(frameOf("exit puzzle_2_main") - last, 120);
    EXPECT_EQ(countEvent("enter puzzle_2_ending"), 1);
    EXPECT_TRUE(hasEvent("host hidePanelToView ()V"));
}

// Quick hands can place the seven pieces after the eighth before the tray
// comes back (the hidden piece takes a finger): the tray is then gone when
// its time to show again comes, and the board must not reach for it.
TEST_F(Puzzle2BoardTest, FinishingDuringTheSlideLeavesNothingToShowAgain) {
    openPuzzle<puzzle_2_main>();
    placeUpTo(7);
    dropOn(piece(), slot2(7));
    wait(1.6);
    for (int n = 9; n <= 15; ++n) dragFinger(centreOf(piece()), centreOf(slot2(kSlotOf[n])), 0, 1);
    ASSERT_EQ(board()->placedCount, 15);
    wait(1.6);
    ASSERT_NE(board(), nullptr) << "the tray's time to come back has passed on the board";
    wait(1);
    EXPECT_EQ(countEvent("enter puzzle_2_ending"), 1);
}

}  // namespace
