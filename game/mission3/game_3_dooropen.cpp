#include "mission3/game_3_dooropen.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission3/game_3_start.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"
#include "station/scrolling_floor.h"

namespace {
const MissionFrame kFrame{};
}  // namespace

engine::Scene* game_3_dooropen::createScene() { return sceneWith<game_3_dooropen>(); }

game_3_dooropen* game_3_dooropen::create() { return engine::createAutoreleased<game_3_dooropen>(); }

// --- building ---------------------------------------------------------------------

bool game_3_dooropen::init() {
    if (!engine::Layer::init()) return false;
    isOpened = 0;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    createBG();
    finishMissionBuild(this, kFrame, [this](engine::Ref* s) { callbackClose(s); });
    return true;
}

void game_3_dooropen::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    // The door stays on its last frame, as a floor's door does.
    openAction = makeFloorDoorAnimation("img/game3/game3_openani.plist", "game03_obj_door5-%d.png");

    background = addPicture(this, "img/game3/game03_bg_14.png", engine::Vec2(W / 2, H / 2), 0);
    doorSprite = addPicture(this, "img/game3/game03_obj_door5-1.png", engine::Vec2(W / 2 + 2, H / 2 - 96), 1);
    touchHint = addPicture(this, "img/btn/touch.png", engine::Vec2(W / 2 + 2, H / 2 - 96), 2);
    touchHint->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.3f, 1.1f),
        engine::ScaleTo::create(0.2f, 1.2f),
    })));
}

// --- the tap on the door ---------------------------------------------------------------

void game_3_dooropen::onEnter() {
    engine::Layer::onEnter();
    MissionTouches touches;
    touches.began = [this](const std::vector<engine::Touch*>& t, engine::Event*) { onTouchesBegan(t); };
    enterMissionStage(this, kFrame, touches);
}

// Only the first finger of the event is looked at; the door opens once.
void game_3_dooropen::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.empty() || isOpened != 0) return;
    if (!doorSprite->getBoundingBox().containsPoint(convertTouchToNodeSpace(touches.front()))) return;
    isOpened = 1;
    if (openAction) doorSprite->runAction(openAction.get());
    engine::Audio::get().playEffect("snd/sfx/door_open1.mp3");
    runAction(engine::Sequence::create({
        engine::DelayTime::create(1.5f),
        unlessLeaving([this] { saytxt(); }),
        engine::DelayTime::create(1.0f),
        unlessLeaving([this] { moveNext(); }),
    }));
    touchHint->setVisible(false);
}

void game_3_dooropen::saytxt() {
    playVoice("snd/game_3/game3_man_dark_%d.mp3");
}

void game_3_dooropen::moveNext() { changeScene<game_3_start>(); }

// --- leaving --------------------------------------------------------------------------

void game_3_dooropen::callbackClose(engine::Ref*) { pressMissionBack(kFrame); }

void game_3_dooropen::onExit() {
    leaveMissionStage(this, kFrame, [this] { openAction.reset(); });
}

game_3_dooropen::~game_3_dooropen() { engine::log("game_3_dooropen::~game_3_dooropen()"); }
