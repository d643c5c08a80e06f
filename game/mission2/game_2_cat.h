#pragma once
// The cat up high in mission 2's quiz: it breathes, and hisses ("huh") at a
// wrong answer, then breathes again.
#include <string>

#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
}  // namespace engine

class game_2_cat : public engine::Sprite {
public:
    // The cat's movie holds the instance "game2_cat<number>".
    static game_2_cat* gameWithName(const char* movie, int width, int height, int number);
    bool createWithName(const char* movie, int width, int height, int number);

    void playWrongAni();

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    engine::Movie* lwfNode = nullptr;
    int catNumber = 0;

    game_2_cat() = default;
    void onEnter() override;
    void onExit() override;

private:
    std::string instance_;
};
