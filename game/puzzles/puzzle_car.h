#pragma once
// The fire engine that drives into puzzle 1's intro and both puzzle
// endings: an invisible box holding its movie, whose "move" loops. A
// finger going down on it plays the pop and, in the intro, opens the
// board; it keeps the touch from nothing beneath it.
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
}  // namespace engine

class puzzle_car : public engine::Sprite {
public:
    // The movie file and the box; the creator plays its first label,
    // places it and drives it in.
    static puzzle_car* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Movie* lwfNode = nullptr;

    void onEnter() override;
    void onExit() override;
};
