#pragma once
// The Christmas tree of the ground floor: its picture with the lights' movie
// over it. A touch that begins on it is its own and does nothing, so it
// never scrolls the floor.
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class xmastree : public engine::Sprite {
public:
    // The width is the picture's; only the height places the lights.
    static xmastree* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    engine::Movie* movie = nullptr;  // the lights; our child

    xmastree() = default;
    void onEnter() override;
    void onExit() override;
};
