#pragma once
// A locked door of the upper floor: only its knob shows, and a tap jiggles
// it with a door sound.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

class f2_door_close : public engine::Sprite {
public:
    static f2_door_close* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    engine::Rect getRect() const { return propRect(this); }
    bool containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

    f2_door_close() = default;
    void onEnter() override;
    void onExit() override;

    // A locked door answers only a steady finger.
    static constexpr int kMoveLimit = 2;

    engine::Sprite* knob = nullptr;  // our child
    int32_t moveCount = 0;
    Hold hold;

private:
    void jiggle();
};
