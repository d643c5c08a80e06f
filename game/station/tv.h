#pragma once
// The alarm TV: hidden until the alarm starts, then a tap on it opens the
// emergency call (popup_emer). It claims the touches that begin on its box
// without keeping them from the floor, so a drag that starts on it still
// scrolls; a touch that moved more than 10 times is a scroll, not a tap.
// A hidden TV keeps claiming touches on its box and does nothing with them.
//
// Its creator plays ("fire_tv", "phone") on `movie`; the TV loops it.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class tv : public engine::Sprite {
public:
    static tv* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    engine::Movie* movie = nullptr;  // our child

    tv() = default;
    void onEnter() override;
    void onExit() override;

private:
    void callEmergency();

    int32_t moveCount = 0;
    Hold hold;
};
