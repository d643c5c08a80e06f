#include "mission3/game_3_controller.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "mission/mission_frame.h"
#include "mission3/game_3_main.h"
#include "mission3/game_3_room_1.h"
#include "mission3/game_3_room_2.h"
#include "shell/image_button.h"
#include "shell/scene_pattern.h"
#include "station/prop.h"

namespace {
game_3_controller* s_shared = nullptr;
}  // namespace

game_3_controller* game_3_controller::create() { return engine::createAutoreleased<game_3_controller>(); }

game_3_controller* game_3_controller::sharedgame_3_controller() { return s_shared; }

bool game_3_controller::isWalking() { return s_shared && s_shared->direction > 0; }

// --- building ---------------------------------------------------------------------

bool game_3_controller::init() {
    if (!engine::Layer::init()) return false;
    s_shared = this;
    visibleSize = engine::Director::getInstance()->getVisibleSize();
    createBG();
    direction = 0;

    const float W = visibleSize.width;
    if (auto* exit = addImageButton(this, "img/game3/game03_obj_key1.png", engine::Vec2(W / 2, 50), 1,
                                    [this](engine::Ref* s) { callbackClose(s); })) {
        exit->setRotation(-90);
        exitMenu = static_cast<engine::Menu*>(exit->getParent());
        exitMenu->setVisible(false);
    }
    return true;
}

void game_3_controller::createBG() {
    const float W = visibleSize.width, H = visibleSize.height;
    leftArrow = engine::Sprite::create("img/game3/game03_obj_key1.png");
    leftArrow->setPosition(50, H / 2);
    addChild(leftArrow, 1);
    rightArrow = engine::Sprite::create("img/game3/game03_obj_key2.png");
    rightArrow->setPosition(W - 50, H / 2);
    addChild(rightArrow, 1);
}

// A walk needs its arrow: a finger still held on one when the arrows go (a
// door opened with another finger) walks no further, so the hallway stays
// where the room was opened.
void game_3_controller::hideSide() {
    leftArrow->setVisible(false);
    rightArrow->setVisible(false);
    direction = 0;
}

void game_3_controller::showSide() {
    leftArrow->setVisible(true);
    rightArrow->setVisible(true);
}

void game_3_controller::showDown() {
    if (exitMenu) exitMenu->setVisible(true);
}

void game_3_controller::hideDown() {
    if (exitMenu) exitMenu->setVisible(false);
}

// --- holding an arrow ---------------------------------------------------------------

// A finger the system takes away (a cancelled touch) stops the walk as a
// lift does: the hallway would otherwise walk on with no finger on it.
void game_3_controller::onEnter() {
    engine::Layer::onEnter();
    listenAsProp(
        this, /*swallow=*/false, [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); },
        [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); },
        [this](engine::Touch*, engine::Event*) { direction = 0; },
        [this](engine::Touch*, engine::Event*) { direction = 0; });
}

bool game_3_controller::onArrow(const engine::Sprite* arrow, const engine::Touch* touch) const {
    return arrow->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool game_3_controller::onTouchBegan(engine::Touch* touch) {
    if (!leftArrow->isVisible()) return false;
    if (onArrow(leftArrow, touch)) {
        direction = 1;
    } else if (onArrow(rightArrow, touch)) {
        direction = 2;
    } else {
        return false;
    }
    playPop();
    return true;
}

// Sliding off the arrow of the walk stops it; sliding back on does not
// start it again. Any claimed finger counts, so with a finger on each
// arrow a move of the other one stops the walk too.
void game_3_controller::onTouchMoved(engine::Touch* touch) {
    if (direction == 1 && !onArrow(leftArrow, touch)) direction = 0;
    if (direction == 2 && !onArrow(rightArrow, touch)) direction = 0;
}

// --- the exit button ---------------------------------------------------------------------

void game_3_controller::callbackClose(engine::Ref*) {
    if (!exitMenu || !exitMenu->isVisible()) return;
    engine::Audio::get().playEffect("snd/sfx/door_open1.mp3");
    game_3_main* hallway = game_3_main::sharedgame_3_main();
    if (!hallway) return;
    if (hallway->roomNo == 1) hallway->moveRoom(game_3_room_1::sharedgame_3_room_1(), /*open=*/false);
    if (hallway->roomNo == 2) hallway->moveRoom(game_3_room_2::sharedgame_3_room_2(), /*open=*/false);
    hallway->isRoomOpen = false;
    showSide();
    hideDown();
    hallway->roomNo = 0;
}

// --- leaving the stage ------------------------------------------------------------------

void game_3_controller::onExit() {
    if (s_shared == this) s_shared = nullptr;
    stopAllActions();
    engine::Layer::onExit();
    leaveStageCleanup(this);
}

game_3_controller::~game_3_controller() {
    if (s_shared == this) s_shared = nullptr;
    engine::log("game_3_controller::~game_3_controller()");
}
