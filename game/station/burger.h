#pragma once
// The fireman eating his sandwich in the upper floor's sandwich room: a
// movie that loops by itself. He claims the touches that begin on him
// without keeping them from the floor, so the floor scrolls as if he were
// not there.
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class burger : public engine::Sprite {
public:
    static burger* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    engine::Movie* movie = nullptr;  // our child

    burger() = default;
    void onEnter() override;
    void onExit() override;
};
