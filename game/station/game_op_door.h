#pragma once
// The garage door: the first touch that lands on it opens it; once it
// stands open ("open_done") the garage arms its truck. It never claims a
// touch, so the truck behind it hears the same one.
#include <cstdint>

#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class game_op_door : public engine::Sprite {
public:
    static game_op_door* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    int32_t isOpened = 0;            // 1 once tapped
    engine::Movie* movie = nullptr;  // "op_door"; our child

    game_op_door() = default;
    void onEnter() override;
    void onExit() override;
};
