#pragma once
// One window of mission 1's burning house. It waits until it is set on
// fire, then burns (flames, and smoke in the upper row) until a finger has
// rested on it long enough: 100 frames in the lower row, 150 in the upper,
// added up over every touch. Then the fire goes out with a blast of air and
// the hose game, if it is showing, scores a point.
//
//   game_1_window* w = game_1_window::gameWithName("img/game1/game01_obj_03.png");
//   w->kind = 2;
//   w->setFire(5);          // breaks out 5 s from now
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"

namespace engine {
class Movie;
}  // namespace engine

class game_1_window : public engine::Sprite {
public:
    enum State { Waiting = 0, Burning = 1, Out = 100 };

    // Null only if it could not be made.
    static game_1_window* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    // `delay` seconds from now (0: the next frame) the fire breaks out.
    void setFire(float delay);
    void getFire();

    engine::Rect getRect() const;
    bool containsTouchLocation(const engine::Touch* touch) const;

    // 1: the lower row (100 frames, no smoke); 2: the upper row (150, smoke).
    // Set by the scene right after making the window.
    int kind = 1;

    int getState() const { return state_; }
    int getCount() const { return count_; }

    game_1_window() = default;
    ~game_1_window() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    int threshold() const { return kind == 2 ? 150 : 100; }

    engine::Movie* fire_ = nullptr;     // children of the window
    engine::Movie* smoke_ = nullptr;
    engine::Sprite* inside_ = nullptr;
    int count_ = 0;                     // frames touched while burning, never reset
    bool touched_ = false;              // follows the latest event of any finger
    int state_ = Waiting;
};
