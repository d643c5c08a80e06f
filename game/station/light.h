#pragma once
// The alarm light over the TV: hidden until the alarm starts; its movie
// plays its own timeline. It claims the touches that begin on it without
// keeping them from the floor, and does nothing with them.
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class light : public engine::Sprite {
public:
    static light* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    engine::Movie* movie = nullptr;  // our child

    light() = default;
    void onEnter() override;
    void onExit() override;
};
