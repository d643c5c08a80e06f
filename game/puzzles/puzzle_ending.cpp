/*
 * Builds and runs the closing scene that puzzle endings share, with the differences passed in as a
 * PuzzleEndingRow. buildPuzzleEnding puts up the picture and the frame, enterPuzzleEnding hooks up
 * the touches and leavePuzzleEnding takes the stage down. No changing state is kept here: the
 * layer comes in as an argument, and the same kFrame serves building, entering, leaving and the
 * back button, so they agree.
 */
#include "puzzles/puzzle_ending.h"

#include "engine/action/actions.h"
#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission/mission_ending.h"
#include "mission/mission_frame.h"
#include "puzzles/puzzle_car.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"
#include "station/f1_main.h"
#include "station/iris.h"
#include "station/prop.h"

namespace {
const MissionFrame kFrame{.backMusic = Music::Keep, .backZ = 1, .touches = MissionFrame::Touches::OneByOne};
constexpr float kIrisWideOpen = 2.3f;

void raiseCounter(engine::Layer* ending) { raiseTrophyCountersLater(ending, {"mission_1"}); }

void createBG(engine::Layer* ending, const PuzzleEndingRow& row) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const float W = size.width, H = size.height;

    // Every puzzle ending cheers, whatever the counter does.
    playCheer();
    addPicture(ending, "img/puzzle_1/puzzle1_bg_03.png", {W / 2, H / 2}, 0);
    addLoopingMovie(ending, "lwf/fire_man_01/fire_man_01.lwf", "fireman_01", "groove", {W / 2 + 210, 350}, 10);

    if (puzzle_car* car = puzzle_car::gameWithName(row.carMovie, 1000, 500)) {
        car->lwfNode->gotoAndPlay(row.carInstance, "move");
        // The car's own loop replays "fire_car"; another instance needs its own.
        if (std::string(row.carInstance) != "fire_car") loopLabel(car->lwfNode, "move_done", row.carInstance, "move");
        // The box is 1000 points wide, so with its centre 600 beyond the edge the car starts out
        // of sight. It reaches the middle after 3 seconds, one of waiting and two of driving.
        car->setPosition(row.fromLeft ? -600 : W + 600, H / 2 - 50);
        ending->addChild(car, 9);
        car->runAction(engine::Sequence::create({
            engine::DelayTime::create(1.0f),
            engine::MoveTo::create(2.0f, engine::Vec2(W / 2, H / 2 - 50)),
        }));
    }

    addIris(ending, kIrisWideOpen);
    startFireworks(ending, 2.0f);
}
}  // namespace

void buildPuzzleEnding(engine::Layer* ending, const PuzzleEndingRow& row, engine::MenuItem::Callback callbackClose) {
    // This test and its opposite below exclude each other, so the counter is raised once,
    // whichever order the row asks for.
    if (row.raiseFirst) raiseCounter(ending);
    createBG(ending, row);
    if (!row.raiseFirst) raiseCounter(ending);
    finishMissionBuild(ending, kFrame, std::move(callbackClose));
    runAfter(ending, 1.0f, [] { playVoice("snd/puzzle_1/puzzle_1_end_1_%d.mp3"); });
}

void enterPuzzleEnding(engine::Layer* ending) {
    // Every finger going down asks for the ground floor, silently, without
    // claiming the touch; the first request in a frame stands.
    MissionTouches touches;
    touches.oneBegan = [](engine::Touch*, engine::Event*) {
        changeScene<f1_main>();
        return false;
    };
    enterMissionStage(ending, kFrame, touches);
}

void pressPuzzleEndingBack() { pressMissionBack(kFrame); }

// An ending has no shared pointer to clear on the way out, hence null for the extra step.
void leavePuzzleEnding(engine::Layer* ending) { leaveMissionStage(ending, kFrame, nullptr); }
