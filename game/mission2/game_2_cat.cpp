/*
 * Plays a cat that idles in one movie label and reacts in another. createWithName picks the
 * instance by number and ties the end of both labels back to breathing, so playWrongAni only has
 * to start the reaction.
 */
#include "mission2/game_2_cat.h"

#include "engine/base/log.h"
#include "engine/movie/movie.h"
#include "mission2/quiz_figure.h"
#include "station/prop.h"

game_2_cat* game_2_cat::gameWithName(const char* movie, int width, int height, int number) {
    return makeProp<game_2_cat>(movie, width, height, number);
}

bool game_2_cat::createWithName(const char* movie, int width, int height, int number) {
    lwfNode = initLwfProp(this, movie, width, height);
    catNumber = number;
    // Number 5 gives "game2_cat5"; the name must be built before the calls below, and playWrongAni
    // uses it again later.
    instance_ = engine::format("game2_cat%d", catNumber);
    lwfNode->gotoAndPlay(instance_, "breath");
    loopLabel(lwfNode, "breath_done", instance_, "breath");
    // The end of "huh" leads to "breath", not to itself, so one wrong answer gives one reaction.
    loopLabel(lwfNode, "huh_done", instance_, "breath");
    return true;
}

void game_2_cat::playWrongAni() { lwfNode->gotoAndPlay(instance_, "huh"); }

engine::Rect game_2_cat::getRect() const { return propRect(this); }

bool game_2_cat::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_2_cat::onEnter() {
    engine::Sprite::onEnter();
    listenAsQuizFigure(this, lwfNode);
}

void game_2_cat::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
