#pragma once
// The ground floor's pole fireman: 3 s after the floor is entered he slides
// down the pole, jumps off and walks a few steps (seen from the side), then
// stands idle (seen from the front) and can be carried anywhere. Dropped in
// the band around the pole he is put back up it and slides down again;
// dropped anywhere else he says his line and stays. While he slides or
// lands, touches pass him by and scroll the floor; a touch he takes never
// does. One finger at a time carries him.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class f1_poleman : public engine::Sprite {
public:
    static f1_poleman* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    void moveDown();   // the entry slide, 3 s from now
    void moveDown2();  // the slide after a drop on the pole
    void jumpLand();
    void setNormal();  // idle and draggable

    static constexpr int32_t kSliding = 100;
    static constexpr int32_t kIdle = 0;
    int32_t state = kSliding;

    engine::Movie* frontMovie = nullptr;  // "fireman_02": standing and held; our child
    engine::Movie* sideMovie = nullptr;   // "fireman_02_side": sliding and walking; our child

    f1_poleman() = default;
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded();
    void onTouchCancelled();
    void showSide(bool side);

    int32_t moveCount = 0;
    DragStart start;
};
