/*
 * Opens the garage door once and tells the garage when the opening is over. The tap only sets
 * isOpened and plays the movie; garageStep becomes 1 later, when the movie reports "open_done".
 * Between the two the truck still ignores touches.
 */
#include "station/game_op_door.h"

#include "engine/audio/audio.h"
#include "engine/movie/movie.h"
#include "station/game_op_1.h"
#include "station/prop.h"

game_op_door* game_op_door::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_op_door>(movie, width, height);
}

bool game_op_door::createWithName(const char* path, int width, int height) {
    movie = initLwfProp(this, path, width, height);
    isOpened = 0;
    // The handler captures nothing and looks the garage up when the event fires, so with no live
    // garage it does nothing.
    if (movie)
        movie->addEventHandler("open_done", [](engine::Movie*) {
            if (game_op_1* garage = game_op_1::sharedgame_op_1()) garage->garageStep = 1;
        });
    return true;
}

engine::Rect game_op_door::getRect() const { return propRect(this); }

bool game_op_door::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_op_door::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/false, [this](engine::Touch* t, engine::Event*) {
        // isOpened is set at the tap, not at the end of the movie, so tapping again during the
        // opening does not restart it.
        if (touchDown(this, t) && isOpened == 0) {
            isOpened = 1;
            if (movie) movie->gotoAndPlay("op_door", "open");
            engine::Audio::get().playEffect("snd/sfx/door2.mp3");
        }
        return false;
    });
}

void game_op_door::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
