#pragma once
// A spare fireman to carry about, whom no floor places: he grabs from the
// second move, breathes again when let go and says one of the strong
// fireman's lines, cutting his own last one off.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

class fireman_2 : public engine::Sprite {
public:
    static fireman_2* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const { return propRect(this); }
    bool containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

    fireman_2() = default;
    void onEnter() override;
    void onExit() override;

    int32_t moveCount = 0;
    DragStart start;            // touchStart, nodeStart
    unsigned voiceId = 0;       // his last line; 0 before the first
    engine::Movie* movie = nullptr;  // our child
};
