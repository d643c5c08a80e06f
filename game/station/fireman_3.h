#pragma once
// The strong fireman the child carries about: on the ground floor (kind 1)
// he grabs from the second move of a carry and goes back to breathing when
// let go; on the upper floor (kind 0) his animation stays as it is. Each
// release says one of three lines, cutting off his own line before; a touch
// on him never scrolls the floor.
//
// The floor builds him, sets `kind` and plays ("fireman_03", "breath") on
// `movie`, at scale 0.8:
//   ground "lwf/fire_man_03/fire_man_03.lwf" 300 x 300 at (1900, 150), kind 1
//   upper  the same at (2200, 150), kind 0
#include <cstdint>

#include "engine/graphics/sprite.h"
#include "station/prop.h"

namespace engine {
class Movie;
class Touch;
}  // namespace engine

class fireman_3 : public engine::Sprite {
public:
    static fireman_3* gameWithName(const char* movie, int width, int height);
    bool createWithName(const char* movie, int width, int height);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    engine::Movie* movie = nullptr;  // our child
    int32_t kind = 0;                // 0 the upper-floor figure, 1 the ground floor's

    fireman_3() = default;
    void onEnter() override;
    void onExit() override;

private:
    void letGo();

    int32_t moveCount = 0;
    DragStart start;
    unsigned voiceId = 0;  // the last line he started; 0 none
};
