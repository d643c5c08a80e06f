#pragma once
// A spare fireman to carry about, whom no floor places: he grabs as soon as
// he is touched and, let go, says a line over any earlier one and greets,
// dances or grooves.
#include "engine/graphics/sprite.h"
#include "station/prop.h"

class fireman_4 : public engine::Sprite {
public:
    static fireman_4* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const { return propRect(this); }
    bool containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

    fireman_4() = default;
    void onEnter() override;
    void onExit() override;

    DragStart start;                 // touchStart, nodeStart
    engine::Movie* movie = nullptr;  // our child
};
