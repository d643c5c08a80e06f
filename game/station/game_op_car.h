#pragma once
// The garage's truck, behind the door: once the door stands open, the first
// touch that lands on it starts its engine, and 2 s later the drive opens.
// It never claims a touch.
#include <cstdint>

#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class game_op_car : public engine::Sprite {
public:
    static game_op_car* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    void moveNext();  // on to the drive

    int32_t isStarted = 0;           // 1 once started
    engine::Movie* movie = nullptr;  // "firecar_01"; our child

    game_op_car() = default;
    void onEnter() override;
    void onExit() override;

private:
    void start();
};
