/*
 * Runs the matching board around one drag state that the tray pictures and the silhouettes share
 * with it. A tray picture notes its number there, the board's touch handlers start, move and end
 * the dragged copy, and a matching silhouette calls rightPuzzle(). That counts the drop; the
 * fourteenth starts a chain of timers through sayclear() and movenext() to the ending. The pieces
 * reach the board through the static pointer set in init(), so without it neither picks nor drops
 * work.
 */
#include "puzzles/puzzle_1_main.h"

#include <vector>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "engine/ui/scroll_view.h"
#include "mission/mission_frame.h"
#include "puzzles/puzzle_1_ending.h"
#include "puzzles/puzzle_1_item.h"
#include "puzzles/puzzle_1_part.h"
#include "puzzles/shutter.h"
#include "shell/LoadingScene.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/iris.h"

namespace {
puzzle_1_main* s_shared = nullptr;

const MissionFrame kFrame{.backMusic = Music::Keep,
                          .keyMusic = Music::Keep,
                          .touches = MissionFrame::Touches::OneByOne,
                          .entryAd = MissionFrame::EntryAd::Panel};

// Must equal the number of places in kWall: 3 + 3 + 1 + 1 + 1 + 1 + 1 + 1 + 2 = 14. Set higher,
// the board would never finish; set lower, it would finish with silhouettes still white.
constexpr int kSlots = 14;
constexpr int kTrayPictures = 8;

// The 0 is part of the name and not padding: 8 gives puzzle1_menu_08.png, but 10 would give
// puzzle1_menu_010.png.
std::string trayPicture(int number) { return engine::format("img/puzzle_1/puzzle1_menu_0%d.png", number); }

// The wall: each white picture, the tray picture that fits it and where
// its silhouettes stand, from the screen's centre. Made in this order, so
// of two overlapping silhouettes the later one lies on top and is asked first.
struct SlotRow {
    int picture;
    // The tray number, 1 to 8, that a drop must carry to be accepted. It is not the silhouette's
    // own picture number, and two rows may share it: pictures 2 and 3 both take tray picture 3.
    int slotType;
    std::vector<engine::Vec2> places;
};
const SlotRow kWall[] = {
    {1, 2, {{-420, 184}, {-330, 184}, {-240, 184}}},
    {4, 8, {{-428, 38}, {-338, 38}, {-248, 38}}},
    {2, 3, {{20, 245}}},
    {3, 3, {{-30, 213}}},
    {5, 1, {{-65, 46}}},
    {6, 4, {{65, 52}}},
    {7, 7, {{260, 195}}},
    {8, 6, {{405, 180}}},
    {9, 5, {{260, 52}, {405, 52}}},
};
}  // namespace

engine::Scene* puzzle_1_main::createScene() { return sceneWith<puzzle_1_main>(); }

puzzle_1_main* puzzle_1_main::create() { return engine::createAutoreleased<puzzle_1_main>(); }

puzzle_1_main* puzzle_1_main::sharedpuzzle_1_main() { return s_shared; }

// --- building ---------------------------------------------------------------------

bool puzzle_1_main::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    drag = PuzzleDrag{};

    createBG();
    irisHole = addIris(this);
    openIris(irisHole, 1.0f);
    // Falls between the second shutter at 2.4 s and the third at 2.8 s.
    runAfter(this, 2.5f, [this] { saytxt(); });
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void puzzle_1_main::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;

    background = addPicture(this, "img/puzzle_1/puzzle1_bg_01.png", {W / 2, H / 2}, 0);
    addPicture(this, "img/puzzle_1/puzzle1_menu_bg.png", {W / 2 - 90, H / 2 - 250}, 0);
    fireman = addLoopingMovie(this, "lwf/fire_man_01/fire_man_01.lwf", "fireman_01", "dance", {W / 2 + 230, 240}, 10);

    const float shutterX[3] = {W / 2 - 336, W / 2 - 1, W / 2 + 332};
    for (int i = 0; i < 3; ++i) {
        shutters[i] = shutter::gameWithName("lwf/fire_puzzle_01_shutter/fire_puzzle_01_shutter.lwf", 350, 450);
        // A shutter that could not be made leaves its entry null, which openShutter() allows for.
        if (!shutters[i]) continue;
        shutters[i]->setPosition(shutterX[i], 526);
        // One step above the silhouettes, which createPart() puts at z 9, so a closed shutter
        // covers the wall behind it.
        addChild(shutters[i], 10);
        if (shutters[i]->lwfNode) shutters[i]->lwfNode->gotoAndPlay("fire_shutter", "close");
    }

    // The tray: a 780-point window onto 2160 points of pictures, the left end first.
    tray = engine::ScrollView::create(engine::Size(780, 230));
    // With 780 of the 2160 points showing, 1380 are left to scroll through. Adding pictures means
    // widening this too.
    tray->setContentSize(engine::Size(2160, 230));
    tray->setDirection(engine::ScrollView::Direction::Horizontal);
    tray->setBounceable(true);
    tray->setClippingToBounds(true);
    tray->setAnchorPoint(engine::Vec2(0, 0));
    tray->setPosition(W / 2 - 480, H / 2 - 340);
    tray->setContentOffset(engine::Vec2(0, 0));
    addChild(tray, 5);

    trayLayer = engine::Layer::create();
    trayLayer->setContentSize(engine::Size(780, 230));
    trayLayer->setAnchorPoint(engine::Vec2(0, 0));
    trayLayer->setPosition(0, 0);
    tray->addChild(trayLayer);
    for (int i = 1; i <= kTrayPictures; ++i) {
        puzzle_1_item* item = puzzle_1_item::gameWithName(trayPicture(i).c_str());
        if (!item) continue;
        item->pieceNumber = i;
        // Picture 1 is centred at x = 90 and picture 8 at 7 * 285 + 90 = 2085, which keeps the
        // last one inside the 2160 points of content.
        item->setPosition((i - 1) * 285 + 90, 85);
        trayLayer->addChild(item, 1);
    }

    createPart();

    // The shutters open left to right, 2.0, 2.4 and 2.8 s in.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(2.0f),
        engine::CallFunc::create([this] { openShutter1(); }),
        engine::DelayTime::create(0.4f),
        engine::CallFunc::create([this] { openShutter2(); }),
        engine::DelayTime::create(0.4f),
        engine::CallFunc::create([this] { openShutter3(); }),
    }));
}

void puzzle_1_main::createPart() {
    const float W = visibleSize.width, H = visibleSize.height;
    for (const SlotRow& row : kWall) {
        const std::string white = engine::format("img/puzzle_1/puzzle1_bottom_w_%02d.png", row.picture);
        const std::string colour = engine::format("img/puzzle_1/puzzle1_bottom_c_%02d.png", row.picture);
        // The first row's first place puts puzzle1_bottom_w_01.png at (W / 2 - 420, H / 2 + 184),
        // waiting for tray picture 2. Places in one row differ in position only.
        for (engine::Vec2 d : row.places)
            addSlot<puzzle_1_part>(this, white, colour, engine::Vec2(W / 2 + d.x, H / 2 + d.y), row.slotType, 9);
    }
}

// Gives an empty rectangle while there is no tray.
engine::Rect puzzle_1_main::trayWindow() const { return tray ? tray->getViewRect() : engine::Rect(); }

// --- the drag ---------------------------------------------------------------------

void puzzle_1_main::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame,
                      boardTouches([this](engine::Touch* t) { return onTouchBegan(t); },
                                   [this](engine::Touch* t) { onTouchMoved(t); },
                                   [this](engine::Touch* t) { onTouchEnded(t); }));
}

bool puzzle_1_main::onTouchBegan(engine::Touch* touch) {
    // Once the wall is full no new drag starts, so nothing can be dropped while the closing steps
    // run. The tray is switched off only after this check, so a refused touch leaves it able to
    // scroll.
    if (placedCount == kSlots || !canStartDrag(drag)) return false;
    startDrag(drag, this, touch, trayPicture(drag.selectedNumber));
    // The tray took this finger before us; it must not scroll while the
    // finger drags a picture, not even by the first step.
    if (tray) tray->setTouchEnabled(false);
    return true;
}

void puzzle_1_main::onTouchMoved(engine::Touch* touch) { followDrag(drag, touch); }

void puzzle_1_main::onTouchEnded(engine::Touch*) {
    // Undoes the switch-off made when the drag began; otherwise the tray would stay still after
    // the first picture.
    if (tray) tray->setTouchEnabled(true);
    endDrag(drag);
}

// Relies on drag.selectedNumber still naming the dropped picture, since both the name card and the
// spoken name are chosen by it. It must therefore run before the drag is cleared.
void puzzle_1_main::rightPuzzle() {
    const float W = visibleSize.width, H = visibleSize.height;
    // Raised before the test further down, so the last drop itself sets off the ending.
    ++placedCount;

    // The name card pops up, stays 1.5 s and goes; quick drops overlap theirs.
    if (engine::Sprite* card = addPicture(this, "img/puzzle_1/puzzle1_name_bg.png", {W / 2 + 350, H / 2 - 100}, 20)) {
        const engine::Size size = card->getContentSize();
        addPicture(card, engine::format("img/puzzle_1/puzzle1_name_0%d.png", drag.selectedNumber),
                   {size.width / 2, size.height / 2 + 10}, 0);
        // The steps add up to 0.15 + 0.1 + 1.5 = 1.75 s, so even the last card is gone before the
        // closing line at 2 s.
        card->runAction(popAction({{0.15f, 1.3f}, {0.1f, 1.0f}},
                                  {engine::DelayTime::create(1.5f), engine::RemoveSelf::create()}));
    }

    // The count rises by one for each slot filled, so this equality holds for a single drop and
    // the closing line is scheduled once.
    if (placedCount == kSlots) runAfter(this, 2.0f, [this] { sayclear(); });
    engine::Audio::get().playEffect(
        engine::format("snd/puzzle_1/puzzle_1_%d_%d.mp3", drag.selectedNumber, languageBit()));
}

// --- timed steps --------------------------------------------------------------------

void puzzle_1_main::openShutter(shutter* which) {
    // A missing shutter or movie skips only the animation; the door sound plays regardless, which
    // keeps the timing audible.
    if (which && which->lwfNode) which->lwfNode->gotoAndPlay("fire_shutter", "open");
    engine::Audio::get().playEffect("snd/sfx/door2.mp3");
}

void puzzle_1_main::openShutter1() { openShutter(shutters[0]); }
void puzzle_1_main::openShutter2() { openShutter(shutters[1]); }
void puzzle_1_main::openShutter3() { openShutter(shutters[2]); }

void puzzle_1_main::saytxt() { playVoice("snd/voice/puzzle_1_start_%d.mp3"); }

void puzzle_1_main::sayclear() {
    engine::log("all clear");
    // The 2 is a fixed part of the file name; only the language number varies.
    engine::Audio::get().playEffect(engine::format("snd/puzzle_1/puzzle_1_end_%d_%d.mp3", 2, languageBit()));
    // Together with the wait in rightPuzzle(), the scene changes 4 s after the last drop.
    runAfter(this, 2.0f, [this] { movenext(); });
}

void puzzle_1_main::movenext() { changeScene<puzzle_1_ending>(); }

// --- ways out -----------------------------------------------------------------------

void puzzle_1_main::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void puzzle_1_main::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        // Another board may have published itself since; clearing its pointer would cut its
        // pictures and silhouettes off from it.
        if (s_shared == this) s_shared = nullptr;
    });
}

puzzle_1_main::~puzzle_1_main() {
    // Needed for a board that was built but never shown, as onExit() does not run for it.
    if (s_shared == this) s_shared = nullptr;
    engine::log("puzzle_1_main::~puzzle_1_main()");
}
