#pragma once
// The water of the ground floor's pipe. Idle until the valve starts it: it
// pours, shakes and is then ready to be carried. Dropped over the second
// fire engine it is delivered (the engine plays, the water hides and is
// back at its home 2 s later, idle again); dropped anywhere else it glides
// home and can be carried again. One finger at a time holds it, and a touch
// it holds never scrolls the floor, whatever its state.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class water : public engine::Sprite {
public:
    static water* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    void resetStatus();  // idle and shown again

    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kPouring = 1;
    static constexpr int32_t kReady = 100;
    static constexpr int32_t kDelivered = 1001;
    int32_t state = kIdle;

    engine::Movie* movie = nullptr;  // "water"; our child

    water() = default;
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded();
    void onTouchCancelled();
    void glideHome();

    DragStart start;  // nodeStart is its home
    bool isShaking = false;
};
