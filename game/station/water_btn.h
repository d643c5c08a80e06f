#pragma once
// The valve wheel on the ground floor's pipe. Turning it counter-clockwise
// by dragging round it counts up, clockwise counts down; the 40th net step
// within one touch starts the water (f1_main::feelWater, which acts only
// while the water is idle). The wheel keeps its turn from one touch to the
// next; the count starts again at every touch. A touch on it never scrolls
// the floor.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

namespace engine {
class Touch;
}  // namespace engine

class water_btn : public engine::Sprite {
public:
    static water_btn* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    static constexpr int32_t kTurnsToPour = 40;

    water_btn() = default;
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);

    engine::Vec2 touchStart;
    int32_t turnCount = 0;
    Hold hold;
};
