#pragma once
// The on-screen back control of the ground floor and of most dispatch,
// mission and puzzle screens: "img/btn/bt_back.png" at (60, H - 60), tag 1.
#include "engine/ui/menu_item.h"

namespace engine {
class Node;
}  // namespace engine

// Adds the button's menu to `screen` at z `z` (20 unless the screen says
// otherwise) and returns the button; null, with nothing added, when the
// menu could not be made.
engine::MenuItemImage* addBackButton(engine::Node* screen, engine::MenuItem::Callback callback, int z = 20);
