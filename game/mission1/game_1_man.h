#pragma once
// The fireman of mission 1's intro who runs from the fire engine towards
// the house with the hose. The end of his run label, once he has come far
// enough, opens the intro's tap gate. He listens to no touch: a tap on him
// is a tap on the intro.
//
//   game_1_man* man = game_1_man::gameWithName("lwf/fire_g1_hose_run/fire_g1_hose_run.lwf", 520, 220);
//   man->playAni();    // 2 s later he runs 700 to the right in 2 s
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"

namespace engine {
class Movie;
}  // namespace engine

class game_1_man : public engine::Sprite {
public:
    // Null only if it could not be made.
    static game_1_man* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    void playAni();

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    // His movie, a child of the box; the intro starts its run.
    engine::Movie* lwfNode = nullptr;

    game_1_man() = default;
    ~game_1_man() override;
    void onExit() override;

private:
    void arrived();
};
