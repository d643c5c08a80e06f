#pragma once
// The corner button of the promotion widgets: an app icon in a menu of its
// own that waits 1 s below the bottom edge of the screen once the widget is
// on the stage, then rises into view in 1 s and settles 10 points lower in
// 0.2 s, coming to rest at (W - 90, 90).
#include <string>

#include "engine/ui/menu_item.h"

// Adds the button to `widget` (a full-screen layer at the origin) at z 12.
// Returns the item, or null when it could not be made.
engine::MenuItemImage* addRisingPromoButton(engine::Node* widget, const std::string& picture,
                                            engine::MenuItem::Callback callback);
