/*
 * Holds two movies for one sprite and shows one at a time. walk swaps to the side view and moves
 * the sprite itself; a timer then calls walkstop, so the front view reappears where the walk
 * ended.
 */
#include "puzzles/puzzle_2_man.h"

#include "engine/action/actions.h"
#include "engine/movie/movie.h"
#include "shell/scene_pattern.h"
#include "station/prop.h"

puzzle_2_man* puzzle_2_man::gameWithName(const char* movie, int width, int height) {
    return makeProp<puzzle_2_man>(movie, width, height);
}

bool puzzle_2_man::createWithName(const char* movie, int width, int height) {
    frontMovie = initLwfProp(this, movie, width, height);
    // The side view stands 50 points higher in the 300-point box, walking
    // on unseen until he sets out.
    sideMovie = engine::Movie::create("lwf/fire_man_01_side/fire_man_01_side.lwf");
    sideMovie->setPosition(0, 350);
    addChild(sideMovie);
    sideMovie->gotoAndPlay("fireman_01_side", "walk");
    sideMovie->setVisible(false);

    loopLabel(frontMovie, "breath_done", "fireman_01", "breath");
    loopLabel(frontMovie, "dance_done", "fireman_01", "dance");
    loopLabel(sideMovie, "walk_done", "fireman_01_side", "walk");
    return true;
}

void puzzle_2_man::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/true,
                 [this](engine::Touch* touch, engine::Event*) { return inertBegan(this, touch); });
}

void puzzle_2_man::walk() {
    frontMovie->setVisible(false);
    sideMovie->setVisible(true);
    // He covers 288 points a second, from the board's starting place at W / 2 - 400 to W / 2 +
    // 320. walkstop comes a second after he arrives, at the same 3.5 seconds the board waits
    // before it shows its tray again.
    runAction(engine::MoveBy::create(2.5f, engine::Vec2(720, 0)));
    runAfter(this, 3.5f, [this] { walkstop(); });
}

void puzzle_2_man::walkstop() {
    frontMovie->setVisible(true);
    sideMovie->setVisible(false);
}

void puzzle_2_man::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
