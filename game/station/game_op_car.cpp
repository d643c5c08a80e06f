/*
 * Runs the truck of the garage scene from first tap to scene change. A touch reaches start(),
 * which goes through only while the live garage's garageStep is 1, the value the door's movie sets
 * when it has finished opening. It then moves the step to 2 and leaves the change to game_op_2 to
 * a delayed moveNext().
 */
#include "station/game_op_car.h"

#include "engine/audio/audio.h"
#include "engine/movie/movie.h"
#include "shell/LoadingScene.h"
#include "shell/scene_pattern.h"
#include "station/game_op_1.h"
#include "station/game_op_2.h"
#include "station/prop.h"

game_op_car* game_op_car::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_op_car>(movie, width, height);
}

bool game_op_car::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    isStarted = 0;
    return true;
}

engine::Rect game_op_car::getRect() const { return propRect(this); }

bool game_op_car::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_op_car::onEnter() {
    engine::Sprite::onEnter();
    // Returning false leaves the touch unclaimed, so start() acts on the touch going down and no
    // move or release is followed.
    listenAsProp(this, /*swallow=*/false, [this](engine::Touch* t, engine::Event*) {
        if (touchDown(this, t)) start();
        return false;
    });
}

// A touch while the door is shut or still opening does not use up the
// truck's one start.
void game_op_car::start() {
    game_op_1* garage = game_op_1::sharedgame_op_1();
    if (!garage || garage->garageStep != 1 || isStarted == 1) return;
    isStarted = 1;
    if (movie) movie->gotoAndPlay("firecar_01", "breath");
    engine::Audio::get().playEffect("snd/sfx/car_start.mp3");
    // With the step at 2, the guard above turns later taps away, as isStarted also does.
    garage->garageStep = 2;
    runAfter(this, 2.0f, [this] { moveNext(); });
}

void game_op_car::moveNext() { changeScene<game_op_2>(); }

void game_op_car::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
