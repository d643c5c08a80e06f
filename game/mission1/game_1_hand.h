#pragma once
// The hose nozzle at the bottom of mission 1's hose game: it slides under
// the child's finger and shows a water jet while a finger is down, long in
// the upper half of the screen (the nozzle raised to y 100), short in the
// lower half (at y 20). It only shows the play: the windows put fires out.
//
//   game_1_hand* nozzle = game_1_hand::gameWithName("img/game1/game01_obj_02.png");
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"

namespace engine {
class Movie;
}  // namespace engine

class game_1_hand : public engine::Sprite {
public:
    enum Mode { Short = 0, Long = 1 };

    // Null only if it could not be made.
    static game_1_hand* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    int getMode() const { return mode_; }

    game_1_hand() = default;
    ~game_1_hand() override;
    void onEnter() override;
    void onExit() override;

private:
    void fingerDown(engine::Vec2 finger);
    void fingerMoved(engine::Vec2 finger);
    void fingerUp(engine::Vec2 finger);
    void jet(const char* label);

    float middle_ = 384;                  // y of the middle line, read on entering
    engine::Movie* water_ = nullptr;      // children of the nozzle
    engine::Sprite* second_ = nullptr;    // stands in for the nozzle while the jet is long
    int mode_ = Short;
};
