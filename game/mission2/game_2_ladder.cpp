/*
 * Plays a fireman who idles and reacts to answers through the labels of one movie instance. The
 * quiz calls playGoodAni or playWrongAni, and the end of each reaction brings him back to
 * breathing.
 */
#include "mission2/game_2_ladder.h"

#include "engine/movie/movie.h"
#include "mission2/quiz_figure.h"
#include "station/prop.h"

namespace {
// The quiz spells out this same instance name when it starts his breathing, so the two must change
// together.
const char* const kInstance = "sadari_man";
}  // namespace

game_2_ladder* game_2_ladder::gameWithName(const char* movie, int width, int height) {
    return makeProp<game_2_ladder>(movie, width, height);
}

bool game_2_ladder::createWithName(const char* movie, int width, int height) {
    lwfNode = initLwfProp(this, movie, width, height);
    // These links only act when a label ends; nothing moves until a first label is started from
    // outside.
    for (const char* done : {"breath_done", "smile_done", "sad_done"}) loopLabel(lwfNode, done, kInstance, "breath");
    return true;
}

void game_2_ladder::playGoodAni() { lwfNode->gotoAndPlay(kInstance, "smile"); }

void game_2_ladder::playWrongAni() { lwfNode->gotoAndPlay(kInstance, "sad"); }

engine::Rect game_2_ladder::getRect() const { return propRect(this); }

bool game_2_ladder::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_2_ladder::onEnter() {
    engine::Sprite::onEnter();
    listenAsQuizFigure(this, lwfNode);
}

void game_2_ladder::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
