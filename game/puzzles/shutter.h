#pragma once
// One of the three shutters over puzzle 1's wall: an invisible box holding
// the shutter's movie, which the board plays down ("close") and up ("open").
// It takes touches inside its box without keeping them from what lies
// beneath, so drops under a closed shutter count.
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
}  // namespace engine

class shutter : public engine::Sprite {
public:
    static shutter* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Movie* lwfNode = nullptr;

    void onEnter() override;
    void onExit() override;
};
