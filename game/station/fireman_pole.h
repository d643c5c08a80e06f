#pragma once
// The fireman by the upper floor's pole: carried about, and dropped left of
// x 350 he is put on the pole and slides down it, which takes the floor
// down to the ground floor. Dropped anywhere else he says a line.
//
// Two views of him: the front one standing and held, the side one on the
// pole; exactly one shows.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

class fireman_pole : public engine::Sprite {
public:
    static fireman_pole* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const { return propRect(this); }
    bool containsTouchLocation(const engine::Touch* touch) const { return propContains(this, touch); }

    // The slide down the pole, and the floor's way down with it.
    void moveDown();

    fireman_pole() = default;
    void onEnter() override;
    void onExit() override;

    // Left of this x (in the floor's content) a drop puts him on the pole.
    static constexpr float kPoleX = 350;
    static constexpr int32_t kOnThePole = 100;

    int32_t state = 0;  // 0 draggable; kOnThePole once he is on the pole
    int32_t moveCount = 0;
    DragStart start;    // touchStart, nodeStart
    engine::Movie* frontMovie = nullptr;  // our child, "fireman_02"
    engine::Movie* sideMovie = nullptr;   // our child, "fireman_02_side"

private:
    void dropped();
};
