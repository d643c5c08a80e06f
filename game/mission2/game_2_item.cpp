/*
 * Turns a picture into a one-shot answer button: a touch inside it locks it, plays a pop and
 * passes its answer and place to the running quiz.
 */
#include "mission2/game_2_item.h"

#include "mission/mission_frame.h"
#include "mission2/game_2_main.h"
#include "station/prop.h"

game_2_item* game_2_item::gameWithName(const char* picture) { return makeProp<game_2_item>(picture); }

bool game_2_item::createWithName(const char* picture) {
    initPictureProp(this, picture);
    locked = 0;
    answerNo = 0;
    position = 0;
    return true;
}

engine::Rect game_2_item::getRect() const { return propRect(this); }

bool game_2_item::containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

void game_2_item::onEnter() {
    engine::Sprite::onEnter();
    listenAsProp(this, /*swallow=*/false, [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); });
}

bool game_2_item::touchBegan(engine::Touch* touch) {
    if (!containsTouchLocation(touch)) return false;
    // A locked balloon still claims the touch but neither pops nor answers, so one question is
    // judged only once.
    if (locked) return true;
    // Locked before the quiz is called; checkAnswer then locks all the balloons of the question.
    locked = 1;
    playPop();
    // Once the quiz has left there is no shared quiz, and the tap only pops.
    if (game_2_main* quiz = game_2_main::sharedgame_2_main()) quiz->checkAnswer(answerNo, position);
    return true;
}

void game_2_item::onExit() {
    stopProp(this);
    engine::Sprite::onExit();
}
