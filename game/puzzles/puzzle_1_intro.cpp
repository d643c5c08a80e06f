/*
 * Builds the intro and publishes it through a static pointer, by which the tapped car reaches
 * gotoNext(). From there the iris closes, a timer runs openPuzzle(), and that changes the scene to
 * the board. Building, entering, the back press and leaving go through the mission helpers, which
 * are all given the same kFrame.
 */
#include "puzzles/puzzle_1_intro.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "puzzles/puzzle_1_main.h"
#include "puzzles/puzzle_car.h"
#include "puzzles/puzzle_entry.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"
#include "station/iris.h"

namespace {
puzzle_1_intro* s_shared = nullptr;
const MissionFrame kFrame{
    .backMusic = Music::Keep, .backZ = 1, .keyMusic = Music::Keep, .touches = MissionFrame::Touches::None};
// Built open wider than the boards' open, so no edge of the hole shows.
constexpr float kIrisWideOpen = 2.3f;
}  // namespace

engine::Scene* puzzle_1_intro::createScene() { return sceneWith<puzzle_1_intro>(); }

puzzle_1_intro* puzzle_1_intro::create() { return engine::createAutoreleased<puzzle_1_intro>(); }

puzzle_1_intro* puzzle_1_intro::sharedpuzzle_1_intro() { return s_shared; }

// --- building ---------------------------------------------------------------------

bool puzzle_1_intro::init() {
    if (!engine::Layer::init()) return false;
    // Published before anything is built, so that the car made in createBG() can find the intro.
    s_shared = this;
    // createBG() places everything from this size, so it has to be read first.
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    endAlarmForPuzzle(WarningLoop::Stop);
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    // The car also waits one second before it sets off, so the narration and the drive begin
    // together.
    runAfter(this, 1.0f, [this] { saytxt(); });
    return true;
}

void puzzle_1_intro::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;

    addPicture(this, "img/puzzle_1/puzzle1_bg_03.png", {W / 2, H / 2}, 0);
    firemanNode =
        addLoopingMovie(this, "lwf/fire_man_01/fire_man_01.lwf", "fireman_01", "dance", {W / 2 + 210, 350}, 10);

    // It answers taps from the start, while it is still driving in too.
    puzzleCar = puzzle_car::gameWithName("lwf/fire_puzzle_01_car/fire_puzzle_01_car.lwf", 1000, 500);
    if (puzzleCar) {
        puzzleCar->lwfNode->gotoAndPlay("fire_car", "move");
        // Waits left of the screen for 1 s and drives for 2 s, so it stands in the middle after 3
        // s. Both ends share the same height, which keeps the drive level.
        puzzleCar->setPosition(-600, H / 2 - 50);
        addChild(puzzleCar, 9);
        puzzleCar->runAction(engine::Sequence::create({
            engine::DelayTime::create(1.0f),
            engine::MoveTo::create(2.0f, engine::Vec2(W / 2, H / 2 - 50)),
        }));
    }

    irisHole = addIris(this, kIrisWideOpen);
}

// --- the tap ------------------------------------------------------------------------

void puzzle_1_intro::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

// Every tap closes the iris again and asks for the board again; the first
// request changes the scene and the others go with the intro.
void puzzle_1_intro::gotoNext() {
    closeIris(irisHole);
    // The wait leaves the closing iris time to be seen; without it the picture would cut straight
    // to the board.
    runAfter(this, 1.35f, [this] { openPuzzle(); });
}

void puzzle_1_intro::openPuzzle() { changeScene<puzzle_1_main>(); }

void puzzle_1_intro::saytxt() { playVoice("snd/voice/puzzle_1_narr_%d.mp3"); }

// --- ways out -----------------------------------------------------------------------

void puzzle_1_intro::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void puzzle_1_intro::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        // If a newer intro has been built meanwhile, the pointer is already its own and must be
        // left alone.
        if (s_shared == this) s_shared = nullptr;
    });
}

puzzle_1_intro::~puzzle_1_intro() {
    // Covers an intro that was built but never entered the stage, for which onExit() does not run.
    if (s_shared == this) s_shared = nullptr;
    engine::log("puzzle_1_intro::~puzzle_1_intro()");
}
