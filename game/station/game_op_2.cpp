#include "station/game_op_2.h"

#include <cstdlib>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "shell/language.h"
#include "shell/scene_pattern.h"
#include "shell/snow.h"
#include "station/game_op_car2.h"

namespace {
game_op_2* s_shared = nullptr;
// The back button and any key lead to the ground floor, the music stopped;
// the scene's own touch listener takes every touch and does nothing.
const MissionFrame kFrame{};
// A road picture whose centre has passed this far left jumps to the right
// of the other one.
constexpr float kTileJump = -900;
}  // namespace

engine::Scene* game_op_2::createScene() { return sceneWith<game_op_2>(); }

game_op_2* game_op_2::create() { return engine::createAutoreleased<game_op_2>(); }

game_op_2* game_op_2::sharedgame_op_2() { return s_shared; }

// --- building ---------------------------------------------------------------------

// The garage's music drives on; only silence gets the drive's own.
bool game_op_2::init() {
    if (!engine::Layer::init()) return false;
    engine::Audio& audio = engine::Audio::get();
    if (!audio.isBackgroundMusicPlaying()) {
        audio.playBackgroundMusic("snd/bgm/dark.mp3", true);
        audio.setBackgroundMusicVolume(0.3f);
    }
    s_shared = this;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    speed = 5;
    isTruckLeaving = 0;
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_op_2::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    runAfter(this, 1.0f, [this] { sayTxt(); });

    const bool xmas = engine::Settings::get().getBool("xmas");
    tile1 = addPicture(this, xmas ? "img/xmas/fire_op02_bg01.png" : "img/game_op/fire_op02_bg01.png", {0, H / 2}, 0);
    tile2 = addPicture(this, xmas ? "img/xmas/fire_op02_bg02.png" : "img/game_op/fire_op02_bg02.png",
                       {tile1 ? tile1->getContentSize().width : 0, H / 2}, 0);
    if (xmas) schedule([this](float dt) { createSnow(dt); }, 1.0f, "createSnow");
    schedule([this](float) { moveRoad(); }, "moveRoad");

    truck = game_op_car2::gameWithName("lwf/fire_op_02/fire_op_02.lwf", 1000, 768);
    if (truck) {
        truck->setPosition(-1200, H / 2 - 150);
        addChild(truck, 1);
        truck->runAction(engine::MoveTo::create(2.0f, engine::Vec2(W / 2 - 40, H / 2 - 150)));
    }
}

void game_op_2::sayTxt() {
    engine::Audio::get().playEffect(engine::format("snd/run/run_%d_%d.mp3", std::rand() % 5 + 1, languageBit()));
}

// --- every frame ------------------------------------------------------------------

// The two pictures take turns: the one whose centre has gone past the jump
// point moves to lie right after the other, before this frame's move. The
// distance is per frame, whatever the frame's length.
void game_op_2::moveRoad() {
    if (!tile1 || !tile2) return;
    const float H = visibleSize.height;
    if (tile1->getPositionX() < kTileJump)
        tile1->setPosition(tile2->getPositionX() + tile2->getContentSize().width, H / 2);
    if (tile2->getPositionX() < kTileJump)
        tile2->setPosition(tile1->getPositionX() + tile1->getContentSize().width, H / 2);
    tile1->setPositionX(tile1->getPositionX() - static_cast<float>(speed));
    tile2->setPositionX(tile2->getPositionX() - static_cast<float>(speed));
}

// As on the Christmas title, but every flake above the truck and the back button.
void game_op_2::createSnow(float) { addFallingFlake(this, visibleSize.width, 100, 100); }

// --- leaving ------------------------------------------------------------------------

void game_op_2::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

void game_op_2::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_op_2::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
    });
    tile1 = nullptr;
    tile2 = nullptr;
    truck = nullptr;
}

game_op_2::~game_op_2() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_op_2::~game_op_2()");
}
