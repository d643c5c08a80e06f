#pragma once
// A floor door: the ground floor's door down to the basement (kind 1) and
// up to the upper floor (kind 3), and the basement's door back up (kind 1).
// It acts the moment a finger lands on it and leaves the touch to the floor,
// so the same finger may scroll on. A first tap asks the live floor to open
// it (step `kind`), the next to walk through it (step `kind` + 1); the floor
// (f1_main::playAniDoor, b1_main::playAniDoor) plays the animation, the
// sounds and the move.
#include <cstdint>

#include "engine/graphics/sprite.h"

namespace engine {
class Touch;
}  // namespace engine

class door : public engine::Sprite {
public:
    static door* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    int32_t kind = 0;      // set by the floor right after the factory
    int32_t isOpened = 0;  // 1 after a first tap, 0 again after the next

    door() = default;
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(engine::Touch* touch);
};
