#pragma once
// The upper floor's sandwich-room door: each tap opens or closes it; the
// floor plays the animation and, on opening, a line and the count.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

class f2_door : public engine::Sprite {
public:
    static f2_door* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    engine::Rect getRect() const { return propRect(this); }
    bool containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

    f2_door() = default;
    void onEnter() override;
    void onExit() override;

    int32_t isOpen = 0;  // read and written by the floor's playAni_door()
    int32_t moveCount = 0;
    Hold hold;
};
