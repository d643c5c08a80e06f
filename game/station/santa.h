#pragma once
// Santa, on the ground floor and the upper floor in the Christmas variant.
// A touch on him plays one of his three sounds, leaves a puff where he stood
// (in the live floor's scroll view, so it scrolls with the floor) and takes
// him away until the floor is built again. He keeps that touch from
// everything below.
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class santa : public engine::Sprite {
public:
    static santa* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    // The x a floor places him at: a whole number from 900 to 2900, drawn
    // afresh at each call.
    static int drawPlace();

    engine::Movie* movie = nullptr;  // our child

    santa() = default;
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(engine::Touch* touch);
};
