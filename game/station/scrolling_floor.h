#pragma once
// The make-up of the three station floors: every prop stands in a content
// layer of W x H inside a horizontal scroll view as wide as the floor's
// background pictures together, not bouncing, clipped to the screen, at z 5
// of the floor layer. A prop's position is in the content's coordinates.
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

struct ScrollingFloor {
    engine::Layer* content = nullptr;     // holds every prop
    engine::ScrollView* view = nullptr;   // carries the content
};

// Builds the floor's scroll view on `floor` (z 5). The view opens at its
// left end, or at its right end when `openAtRightEnd` (on a screen wider
// than the floor it stays at offset 0). `delegate` is told about scrolls;
// the floors ignore them. Both fields are null when the nodes could not be
// made.
ScrollingFloor addScrollingFloor(engine::Layer* floor, engine::ScrollViewDelegate* delegate, float floorWidth,
                                 bool openAtRightEnd = false);
