#pragma once
// The truck of the drive: it drives on the spot ("go" loops). The first
// touch that lands on it sends it racing off to the right as the road
// speeds up, and 3 s later the chosen mission's intro opens (by
// Management's missionNo; any other value leaves the drive as it is). It
// never claims a touch.
#include <cstdint>

#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class game_op_car2 : public engine::Sprite {
public:
    static game_op_car2* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    void moveNext();  // into the mission

    int32_t isLeaving = 0;           // 1 once tapped
    engine::Movie* movie = nullptr;  // "firecar_op"; our child

    game_op_car2() = default;
    void onEnter() override;
    void onExit() override;

private:
    void leave();
};
