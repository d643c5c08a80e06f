#pragma once
// An image button of one picture (pressed or not), alone in a menu of its
// own: how most screens of the game put a button on the stage.
#include <string>

#include "engine/base/geometry.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Node;
}  // namespace engine

// Adds the button's menu to `parent` at `place`, z `z`, and returns the
// button (the menu owns it) so the caller can tag, scale or animate it.
// Null, with nothing added, when the menu could not be made.
engine::MenuItemImage* addImageButton(engine::Node* parent, const std::string& picture, engine::Vec2 place, int z,
                                      engine::MenuItem::Callback callback);
