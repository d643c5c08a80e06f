#pragma once
// One falling snowflake: an invisible box holding a snowflake movie that
// falls 2 points every frame and removes itself once it is at y = -100 or
// below. It takes every touch without keeping it from anyone else.
//
// Its creator places it, adds it and may sway it sideways with move-by
// actions; the two movements add up.
#include <string>

#include "engine/base/geometry.h"
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class snow : public engine::Sprite {
public:
    // Null when the flake could not be set up.
    static snow* gameWithName(const std::string& movie, int width, int height);
    bool createWithName(const std::string& movie, int width, int height);

    // The box centred on its anchor, and a hit test against it.
    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    void update(float dt) override;

    // Below this the flake is out of sight and goes.
    static constexpr float kBottom = -100;

    snow() = default;
    void onEnter() override;
    void onExit() override;

private:
    engine::Movie* movie = nullptr;  // our child
};

// One flake of a snowfall across `width` points, at a random x and y 900:
// one time in three a big one, added to `parent` at z `bigZ`, else a small
// one at 0.7 and z `smallZ`; either sways 50 points to and fro as it falls.
// Null when the flake could not be made.
snow* addFallingFlake(engine::Node* parent, float width, int bigZ, int smallZ);
