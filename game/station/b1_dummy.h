#pragma once
// The basement's computer and telephone: a finger landing on one asks the
// basement fireman for its reaction, and goes on to scroll the floor.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

class b1_dummy : public engine::Sprite {
public:
    static b1_dummy* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    engine::Rect getRect() const { return propRect(this); }
    bool containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

    b1_dummy() = default;
    void onEnter() override;
    void onExit() override;

    int32_t reactionKind = 0;  // set by the basement: 2 computer, 3 telephone
};
