#pragma once
// An answer balloon of mission 2's quiz: it carries one answer picture, and
// its first tap hands that answer to the quiz; from then on (or once the
// quiz has judged another balloon) a tap on it is taken and does nothing.
#include "engine/graphics/sprite.h"

class game_2_item : public engine::Sprite {
public:
    static game_2_item* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    // Set by the quiz when it makes the balloon.
    int locked = 0;
    int answerNo = 0;  // the question number of the answer picture, 1..14
    int position = 0;  // 1 left, 2 middle, 3 right

    game_2_item() = default;
    void onEnter() override;
    void onExit() override;

private:
    bool touchBegan(engine::Touch* touch);
};
