#pragma once
// A fire engine of the ground floor: a tap on it plays its animation and
// opens the puzzle popup of its puzzle (kind 1: puzzle 2, else puzzle 1),
// says the puzzle's title and, 3.5 s later if a floor popup is still open,
// explains it. It claims the touches that begin on it without keeping them
// from the floor, so a drag that starts on it scrolls the hall; a touch
// that moved more than 10 times is a scroll, not a tap.
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class car : public engine::Sprite {
public:
    static car* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    void saytxt();  // the second voice

    engine::Movie* movie = nullptr;  // our child
    int32_t kind = 0;                // 1 the puzzle-2 engine, else the puzzle-1 engine

    car() = default;
    void onEnter() override;
    void onExit() override;

private:
    void openPuzzle();

    int32_t moveCount = 0;
    Hold hold;
};
