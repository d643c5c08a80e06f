#pragma once
// The fireman on the ladder in mission 2's quiz: he breathes, smiles at a
// right answer and looks sad at a wrong one, then breathes again. The quiz
// starts his breathing.
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
}  // namespace engine

class game_2_ladder : public engine::Sprite {
public:
    // His movie holds the instance "sadari_man".
    static game_2_ladder* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    void playGoodAni();
    void playWrongAni();

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    engine::Movie* lwfNode = nullptr;

    game_2_ladder() = default;
    void onEnter() override;
    void onExit() override;
};
