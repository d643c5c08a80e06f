#pragma once
// The house front of mission 1, the same in its intro and its hose game:
// two backgrounds and seven windows, the first one burning from the start.
//
//   std::array<game_1_window*, 7> windows = addBurningHouse(this);
//   windows[1]->setFire(6);   // window 2
#include <array>

#include "mission1/game_1_window.h"

constexpr int kWindowCount = 7;

// Adds "img/game1/game01_bg_01.png" at the centre and "game01_bg_02.png" at
// (W/2 - 40, H/2 + 100), both z 0, then the seven windows at z 5 in the
// order of the house (lower row kind 1, upper row kind 2), and sets window
// 1 on fire with no delay. A window that could not be made is null.
std::array<game_1_window*, kWindowCount> addBurningHouse(engine::Node* scene);
