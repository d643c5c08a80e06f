/*
 * Runs the truck of the drive scene, from its looping movie to the intro of the chosen mission.
 * The first touch on it calls leave(), which marks both the truck and the live game_op_2 as
 * leaving, raises the road's speed and starts the run off screen. moveNext() follows on a timer
 * and picks the intro by Management's missionNo.
 */
#include "station/game_op_car2.h"

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/movie/movie.h"
#include "engine/scene/director.h"
#include "mission1/game_1_intro.h"
#include "mission2/game_2_intro.h"
#include "mission3/game_3_intro.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "shell/scene_pattern.h"
#include "station/game_op_2.h"
#include "station/prop.h"

game_op_car2* game_op_car2::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_op_car2>(movie, width, height);
}

bool game_op_car2::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    isLeaving = 0;
    if (movie) movie->gotoAndPlay("firecar_op", "go");
    loopLabel(movie, "go_done", "firecar_op", "go");
    return true;
}

engine::Rect game_op_car2::getRect() const { return propRect(this); }

bool game_op_car2::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_op_car2::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/false, [this](engine::Touch* t, engine::Event*) {
        if (touchDown(this, t)) leave();
        return false;
    });
}

// Still driving in, it stops where it is and races off from there.
void game_op_car2::leave() {
    game_op_2* drive = game_op_2::sharedgame_op_2();
    if (!drive || drive->isTruckLeaving == 1 || isLeaving != 0) return;
    isLeaving = 1;
    engine::Audio::get().playEffect("snd/sfx/fire_car.wav");
    drive->isTruckLeaving = 1;
    // moveRoad() reads speed afresh each frame, so the road goes from 5 to 20 points a frame at
    // the next one.
    drive->speed = 20;
    // Must come before the new sequence: later it would cancel that too, and without it the
    // drive-in could still be moving the truck. On a 1024 wide screen the drive-in goes from -1200
    // to 472, so a tap halfway holds the truck at -364 for the 1 s delay.
    stopAllActions();
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::MoveTo::create(2.0f, engine::Vec2(size.width + 1500, size.height / 2 - 150)),
    }));
    // 3 s is the 1 s wait plus the 2 s move, so the scene changes as the truck reaches its end
    // point; change these times together.
    runAfter(this, 3.0f, [this] { moveNext(); });
}

void game_op_car2::moveNext() {
    switch (Management::sharedManagement()->missionNo) {
    case 1: changeScene<game_1_intro>(); break;
    case 2: changeScene<game_2_intro>(); break;
    case 3: changeScene<game_3_intro>(); break;
    default: break;
    }
}

void game_op_car2::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
