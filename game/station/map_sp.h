#pragma once
// The basement's wall map: a finger landing on it pops and asks the
// basement fireman to point at it, which ends in the mission chooser. Dead
// while a modal screen (the chooser itself) is up.
#include "engine/graphics/sprite.h"
#include "station/prop.h"

class map_sp : public engine::Sprite {
public:
    static map_sp* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    engine::Rect getRect() const { return propRect(this); }
    bool containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

    map_sp() = default;
    void onEnter() override;
    void onExit() override;
};
