#pragma once
// The word card of mission 2's quiz, shown after each right answer: the
// answer's word drops in from above after 1 s. A tap on the card at rest
// says the word; a tap beside it closes the card and asks the quiz for the
// next question, or after the fifth right answer opens the ending. While the
// card is still above the centre, touches pass through to the quiz (its back
// button keeps working). Made and shown in one step by the quiz:
//   if (popup_card* card = popup_card::create()) { card->index = q; card->show(); }
#include "engine/base/geometry.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"

class popup_card : public engine::Layer {
public:
    // Holds its own reference until dismiss() or until its scene goes away.
    static popup_card* create();

    void show();
    // Closes and frees the card; nothing may touch it afterwards.
    void dismiss();

    int index = 0;  // the question number, 1..14, set before show()
    engine::Sprite* card = nullptr;

    popup_card() = default;
    ~popup_card() override;
    bool init() override;
    void onExit() override;

private:
    bool touchBegan(engine::Touch* touch);

    engine::Size winSize;
    engine::Scene* runningScene_ = nullptr;  // remembered, not owned
    bool closed_ = false;                    // its own reference is already dropped
};
