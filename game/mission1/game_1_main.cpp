/*
 * Runs the hose game: it sets up the burning house, opens the iris, brings in the nozzle and gives
 * the other six windows random delays before they burn. Play itself happens in the nozzle and the
 * windows; a window that goes out reports back through the shared pointer to addPoint. The last
 * point starts the move to the ending. Window and iris pointers refer to children of the scene and
 * are dropped on exit.
 */
#include "mission1/game_1_main.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission1/game_1_ending.h"
#include "mission1/game_1_hand.h"
#include "mission1/game_1_window.h"
#include "shell/LoadingScene.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "station/iris.h"

namespace {
game_1_main* s_shared = nullptr;
const MissionFrame kFrame{.back = MissionFrame::Back::GiveUp, .entryAd = MissionFrame::EntryAd::Panel};
}  // namespace

engine::Scene* game_1_main::createScene() { return sceneWith<game_1_main>(); }

game_1_main* game_1_main::create() { return engine::createAutoreleased<game_1_main>(); }

game_1_main* game_1_main::sharedgame_1_main() { return s_shared; }

bool game_1_main::init() {
    if (!engine::Layer::init()) return false;
    // The windows find the game through this pointer, so it is set before createBG makes them.
    s_shared = this;
    visible_ = engine::Director::getInstance()->getVisibleSize();
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* sender) { callbackClose(sender); });
    return true;
}

void game_1_main::createBG() {
    runAfter(this, 1.5f, [this] { saynarr(); });
    runAfter(this, 15.0f, [this] { saytxt(); });
    // Kept because removeDark enlarges this hole a second later; until then the iris covers the
    // house.
    hole_ = addIris(this);
    // The game starts while the iris is still opening.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this] { removeDark(); }),
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this] { startGame(); }),
    }));
    // Filled in before the sequence above reaches startGame at 2 s, which reads these slots.
    windows_ = addBurningHouse(this);
}

void game_1_main::removeDark() {
    if (hole_) hole_->runAction(engine::ScaleTo::create(kIrisSeconds, kIrisOpen));
}

void game_1_main::startGame() {
    if (game_1_hand* nozzle = game_1_hand::gameWithName("img/game1/game01_obj_02.png")) {
        nozzle->setPosition(visible_.width / 2, -80);
        addChild(nozzle, 10);
        // Slides from y -80 up to 20, the height the nozzle takes for its short jet.
        nozzle->runAction(engine::MoveBy::create(0.3f, engine::Vec2(0, 100)));
    }
    // Seeded once per game, before the delays are drawn; the cheers in addPoint draw from the same
    // sequence.
    std::srand(static_cast<unsigned>(engine::WallClock::now()));
    // Whole seconds: window 2 breaks out 5 to 9 s from now, window 3 10 to 19 s...
    static const struct {
        int span, least;
    } kDelays[kWindowCount - 1] = {{5, 5}, {10, 10}, {17, 17}, {15, 15}, {5, 5}, {14, 14}};
    // Starts at 1 because addBurningHouse has already lit window 0; hence the i - 1 into a table
    // of six.
    for (int i = 1; i < kWindowCount; ++i) {
        // The remainder runs from 0 to span - 1. For window 4, with 17 and 17, a draw of 40 gives
        // 40 % 17 + 17 = 23 s, within a range of 17 to 33 s.
        const int seconds = std::rand() % kDelays[i - 1].span + kDelays[i - 1].least;
        if (windows_[i]) windows_[i]->setFire(static_cast<float>(seconds));
    }
}

// The two narrator lines are recorded in all three languages.
void game_1_main::saynarr() {
    engine::Audio::get().playEffect(engine::format("snd/game_1/game1_start_%d.mp3", languageIndex()));
}

void game_1_main::saytxt() {
    engine::Audio::get().playEffect(engine::format("snd/game_1/game1_2floor_%d.mp3", languageIndex()));
}

// Called once for each fire put out. The cheer plays for every point, the seventh included; the
// steps after the test belong to the seventh alone.
void game_1_main::addPoint() {
    ++points_;
    static const char* const kCheers[] = {
        "snd/voice/good_1_%d.mp3",
        "snd/game_1/game1_cheer_1_%d.mp3",
        "snd/game_1/game1_cheer_2_%d.mp3",
        "snd/voice/good_2_%d.mp3",
    };
    // The 4 must match the number of cheers above; a larger value would read past the array.
    playVoice(kCheers[std::rand() % 4]);
    // Each window goes out once, so the seventh point comes once.
    if (points_ != kWindowCount) return;
    engine::Audio& audio = engine::Audio::get();
    audio.playBackgroundMusic("snd/bgm/bgm_1.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);
    // The wait leaves time for the last cheer before the scene changes.
    runAfter(this, 3.0f, [this] { moveNext(); });
}

void game_1_main::moveNext() { changeScene<game_1_ending>(); }

void game_1_main::onEnter() {
    engine::Layer::onEnter();
    // All play is in the nozzle's and the windows' own handlers.
    enterMissionStage(this, kFrame);
}

void game_1_main::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_1_main::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
        // These point at children the scene may release after exit; emptied, they are caught by
        // the null tests in startGame and removeDark.
        windows_ = {};
        hole_ = nullptr;
    });
}

game_1_main::~game_1_main() {
    // Needed for a game destroyed without having been entered; the comparison protects a newer
    // game's pointer.
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_1_main::~game_1_main()");
}
