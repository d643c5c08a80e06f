#pragma once
// The fireman of puzzle 2's board. He dances facing the child; when the
// vehicle slides left after the eighth piece he turns to his side view,
// walks right across the screen and faces front again. Touching him does
// nothing, but a finger that goes down on him goes no further.
#include "engine/graphics/sprite.h"

namespace engine {
class Movie;
}  // namespace engine

class puzzle_2_man : public engine::Sprite {
public:
    // The front movie file and the box; the creator plays its first label.
    static puzzle_2_man* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    void walk();
    void walkstop();

    engine::Movie* frontMovie = nullptr;
    engine::Movie* sideMovie = nullptr;

    void onEnter() override;
    void onExit() override;
};
