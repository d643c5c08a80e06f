/*
 * Offers fifteen pieces one after another and counts the ones placed. init builds the vehicle, the
 * slots and piece 1. A touch on the piece marks the shared drag, the board then moves a copy, and
 * on the lift a slot that fits calls rightPuzzle before the board's own handler ends the drag.
 * rightPuzzle swaps in the next piece, starts the slide after the eighth and the closing after the
 * fifteenth. The piece and the slots reach the drag through s_shared; its selectedNumber is both
 * the piece being dragged and the number createItem reads for the next one.
 */
#include "puzzles/puzzle_2_main.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "puzzles/puzzle_2_ending.h"
#include "puzzles/puzzle_2_item.h"
#include "puzzles/puzzle_2_man.h"
#include "puzzles/puzzle_2_part.h"
#include "puzzles/puzzle_entry.h"
#include "shell/LoadingScene.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/iris.h"

namespace {
// Set in init; onExit and the destructor clear it only while it still points at the board going
// away, so an old board leaving late cannot wipe out a newer one.
puzzle_2_main* s_shared = nullptr;

const MissionFrame kFrame{.backMusic = Music::Keep,
                          .keyMusic = Music::Keep,
                          .touches = MissionFrame::Touches::OneByOne,
                          .entryAd = MissionFrame::EntryAd::Panel};

constexpr int kPieces = 15;
// Pieces 1 to 8 wait at the left tray place, the rest at the right one,
// once the slide has brought the vehicle's other end into view.
constexpr int kLeftPieces = 8;

// Pieces 11 and 12 are the same wheel, so fourteen pictures serve fifteen
// pieces: from the twelfth on a piece shows the picture before its number.
std::string piecePicture(int placedCount, int number) {
    // placedCount leaves out the piece itself: with 10 placed, piece 11 shows picture 11; with 11
    // placed, piece 12 shows 11 again; with 14 placed, piece 15 shows 14.
    return engine::format("img/puzzle_2/puzzle2_menu_%02d.png", placedCount <= 10 ? number : number - 1);
}

// The silhouettes: the picture they show, the piece that fits, their
// place from the screen's centre. Slots 11 to 15 start beyond a 1024-point
// screen's right edge.
struct SlotRow {
    int picture;
    int slotType;
    engine::Vec2 place;
};
// No row asks for piece 12: both wheel slots carry slotType 11, and the slot's own test lets 11
// and 12 into either. After them the picture lags the piece by one, as in {12, 13}.
const SlotRow kSlots[kPieces] = {
    {1, 1, {100, -232}},  {2, 2, {300, 125}},    {3, 3, {150, 140}},    {4, 4, {-40, -190}},
    {5, 5, {50, -80}},    {6, 6, {350, -120}},   {7, 7, {370, 10}},     {8, 8, {305, 288}},
    {9, 9, {550, 120}},   {10, 10, {535, -125}}, {11, 11, {795, -270}}, {11, 11, {1025, -270}},
    {12, 13, {870, -15}}, {13, 14, {840, 116}},  {14, 15, {1065, 148}},
};
}  // namespace

engine::Scene* puzzle_2_main::createScene() { return sceneWith<puzzle_2_main>(); }

puzzle_2_main* puzzle_2_main::create() { return engine::createAutoreleased<puzzle_2_main>(); }

puzzle_2_main* puzzle_2_main::sharedpuzzle_2_main() { return s_shared; }

// --- building ---------------------------------------------------------------------

bool puzzle_2_main::init() {
    if (!engine::Layer::init()) return false;
    endAlarmForPuzzle(WarningLoop::Replace);
    s_shared = this;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    drag = PuzzleDrag{};

    createBG();
    irisHole = addIris(this);
    openIris(irisHole, 1.0f);
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void puzzle_2_main::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;

    background = addPicture(this, "img/puzzle_2/puzzle2_bg_01.png", {W / 2, H / 2}, 0);
    trayBackground = addPicture(this, "img/puzzle_2/puzzle2_menu_bg.png", {300, H / 2 + 230}, 1);

    fireman = puzzle_2_man::gameWithName("lwf/fire_man_01/fire_man_01.lwf", 300, 300);
    if (fireman) {
        fireman->frontMovie->gotoAndPlay("fireman_01", "dance");
        fireman->setPosition(W / 2 - 400, 150);
        addChild(fireman, 10);
    }

    body = addPicture(this, "img/puzzle_2/puzzle2_obj_body.png", {W / 2 + 540, H / 2 - 50}, 1);

    // createItem takes the number to offer from here, so the first one is set by hand; later
    // rightPuzzle counts it up.
    drag.selectedNumber = 1;
    createPart();
    createItem();
    runAfter(this, 2.0f, [this] { saytxt(); });
}

void puzzle_2_main::createPart() {
    const float W = visibleSize.width, H = visibleSize.height;
    for (int i = 0; i < kPieces; ++i) {
        const SlotRow& row = kSlots[i];
        slots[i] = addSlot<puzzle_2_part>(this, engine::format("img/puzzle_2/puzzle2_bottom_w_%02d.png", row.picture),
                                          engine::format("img/puzzle_2/puzzle2_bottom_c_%02d.png", row.picture),
                                          engine::Vec2(W / 2 + row.place.x, H / 2 + row.place.y), row.slotType, 8);
    }
}

void puzzle_2_main::createItem() {
    const float W = visibleSize.width, H = visibleSize.height;
    const int number = drag.selectedNumber;
    item = puzzle_2_item::gameWithName(piecePicture(placedCount, number).c_str());
    if (item) {
        item->pieceNumber = number;
        // The count is already raised when a follow-up piece is made: piece 8 comes with 7 placed
        // and goes left, piece 9 with 8 placed and goes right.
        item->setPosition(placedCount < kLeftPieces ? engine::Vec2(300, H / 2 + 230)
                                                    : engine::Vec2(W - 190, H / 2 + 230));
        addChild(item, 9);
    }
    // Zero means nothing is picked. The number now lives in the item's pieceNumber, and
    // pickPicture copies it back on a touch.
    drag.selectedNumber = 0;
}

// --- the drag ---------------------------------------------------------------------

void puzzle_2_main::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame,
                      boardTouches([this](engine::Touch* t) { return onTouchBegan(t); },
                                   [this](engine::Touch* t) { onTouchMoved(t); },
                                   [this](engine::Touch* t) { onTouchEnded(t); }));
}

bool puzzle_2_main::onTouchBegan(engine::Touch* touch) {
    if (!canStartDrag(drag)) return false;
    startDrag(drag, this, touch, piecePicture(placedCount, drag.selectedNumber));
    return true;
}

void puzzle_2_main::onTouchMoved(engine::Touch* touch) { followDrag(drag, touch); }

void puzzle_2_main::onTouchEnded(engine::Touch*) { endDrag(drag); }

void puzzle_2_main::rightPuzzle() {
    ++placedCount;
    // selectedNumber still holds the piece just dropped, so one more is the next in order: 8
    // becomes 9, which createItem reads and clears. After the last piece it stands at 16 until
    // endDrag zeroes it.
    ++drag.selectedNumber;
    // The piece's listener may be the one being served: the dispatch holds
    // it until it is over.
    if (item) {
        item->removeFromParent();
        item = nullptr;
    }

    if (placedCount == kPieces) {
        engine::log("clear");
        if (trayBackground) {
            trayBackground->removeFromParent();
            // resetGame may still be pending from the slide and tests this pointer, so it must not
            // outlive the tray.
            trayBackground = nullptr;
        }
        playVoice("snd/puzzle_2/puzzle2_ending_%d.mp3");
        runAfter(this, 2.0f, [this] { movenext(); });
        return;
    }

    engine::Audio::get().playEffect(
        engine::format("snd/puzzle_2/puzzle2_%d_%d.mp3", std::rand() % 4 + 1, languageBit()));
    createItem();
    if (placedCount != kLeftPieces) return;

    // The slide: tray and piece 9 wait unseen while the vehicle shows its
    // other end and the fireman walks across.
    if (trayBackground) trayBackground->setVisible(false);
    if (item) item->setVisible(false);
    moveLeft();
    if (fireman) fireman->walk();
    // Half a second longer than the 3.0-second slide, so the tray comes back once the vehicle
    // stands still.
    runAfter(this, 3.5f, [this] { resetGame(); });
}

void puzzle_2_main::moveLeft() {
    // Body and slots must move by the same amount to stay aligned. 910 points take slot 15 from
    // 1065 right of the centre to 155, and the first wheel slot from 795 right to 115 left.
    const engine::Vec2 slide(-910, 0);
    if (body) body->runAction(engine::MoveBy::create(3.0f, slide));
    for (puzzle_2_part* slot : slots)
        if (slot) slot->runAction(engine::MoveBy::create(3.0f, slide));
}

void puzzle_2_main::resetGame() {
    const engine::Vec2 place(visibleSize.width - 190, visibleSize.height / 2 + 230);
    // Quick hands may have finished the board meanwhile: then there is no
    // tray and no piece left to show.
    for (engine::Node* node : {static_cast<engine::Node*>(trayBackground), static_cast<engine::Node*>(item)}) {
        if (!node) continue;
        node->setPosition(place);
        node->setVisible(true);
        node->runAction(popAction({{0.15f, 1.05f}, {0.15f, 1.0f}}));
    }
}

// --- timed steps --------------------------------------------------------------------

void puzzle_2_main::saytxt() { playVoice("snd/voice/puzzle_2_start_%d.mp3"); }

void puzzle_2_main::movenext() { changeScene<puzzle_2_ending>(); }

// --- ways out -----------------------------------------------------------------------

void puzzle_2_main::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void puzzle_2_main::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
    });
}

puzzle_2_main::~puzzle_2_main() {
    // Covers a board that init built but that never entered a scene, for which onExit does not
    // run.
    if (s_shared == this) s_shared = nullptr;
    engine::log("puzzle_2_main::~puzzle_2_main()");
}
