#pragma once
// A fireman the child carries about: the basement's, seen from the front
// (kind 0: he grabs from the second move of a carry and greets, dances or
// grooves when let go), and the ground floor's at the telephone (kind 1: he
// keeps telephoning, and every release raises the trophy counter
// "mission_5"). Either way each release says one of three lines, cutting
// off his own line before; a touch on him never scrolls the floor.
//
// The floor builds him, sets `kind` and plays his first label on `movie`:
//   basement  "lwf/fire_man_01/fire_man_01.lwf" 300 x 300, kind 0, ("fireman_01", "breath"), scale 0.9
//   ground    "lwf/fire_man_01_side/fire_man_01_side.lwf" 300 x 350, kind 1, ("fireman_01_side", "phone"), scale 0.8
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class fireman_1 : public engine::Sprite {
public:
    static fireman_1* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    engine::Movie* movie = nullptr;  // our child
    int32_t kind = 0;                // 0 the basement figure, 1 the telephone figure

    fireman_1() = default;
    void onEnter() override;
    void onExit() override;

private:
    void letGo();

    int32_t moveCount = 0;
    DragStart start;
    unsigned voiceId = 0;  // the last line he started; 0 none
};
