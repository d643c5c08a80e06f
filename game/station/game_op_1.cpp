#include "station/game_op_1.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "shell/scene_pattern.h"
#include "station/game_op_car.h"
#include "station/game_op_door.h"

namespace {
game_op_1* s_shared = nullptr;
// The back button and any key lead to the ground floor, the music stopped;
// the props take the touches.
const MissionFrame kFrame{.touches = MissionFrame::Touches::None};
}  // namespace

engine::Scene* game_op_1::createScene() { return sceneWith<game_op_1>(); }

game_op_1* game_op_1::create() { return engine::createAutoreleased<game_op_1>(); }

game_op_1* game_op_1::sharedgame_op_1() { return s_shared; }

// --- building ---------------------------------------------------------------------

// The garage's own music, whatever was playing (the hub's or the alarm's).
bool game_op_1::init() {
    if (!engine::Layer::init()) return false;
    engine::Audio& audio = engine::Audio::get();
    audio.playBackgroundMusic("snd/bgm/rush.mp3", true);
    audio.setBackgroundMusicVolume(0.3f);

    s_shared = this;
    garageStep = 0;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

// From the back: the street behind, the truck, the door, the garage front.
void game_op_1::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    garage = addPicture(this, "img/game_op/fire_game_op01.png", {W / 2, H / 2}, 5);
    addPicture(this, "img/game_op/fire_game_op01_bg2.png", {W / 2, H / 2}, 0);
    door = game_op_door::gameWithName("lwf/fire_op_01/fire_op_01.lwf", 600, 600);
    if (door) {
        door->setPosition(W / 2 - 15, H / 2 - 87);
        addChild(door, 4);
    }
    truck = game_op_car::gameWithName("lwf/fire_car_01/fire_car_01.lwf", 500, 560);
    if (truck) {
        truck->setPosition(W / 2 - 15, H / 2 - 100);
        addChild(truck, 3);
    }
}

// --- leaving ------------------------------------------------------------------------

void game_op_1::onEnter() {
    engine::Layer::onEnter();
    enterMissionStage(this, kFrame);
}

void game_op_1::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_op_1::onExit() {
    leaveMissionStage(this, kFrame, [this] {
        if (s_shared == this) s_shared = nullptr;
    });
    garage = nullptr;
    door = nullptr;
    truck = nullptr;
}

game_op_1::~game_op_1() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_op_1::~game_op_1()");
}
