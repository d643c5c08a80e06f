#pragma once
// The make-up of the three station floors: every prop stands in a content
// layer of W x H inside a horizontal scroll view as wide as the floor's
// background pictures together, not bouncing, clipped to the screen, at z 5
// of the floor layer. A prop's position is in the content's coordinates.
#include <functional>
#include <initializer_list>

#include "engine/action/animation.h"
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

// The same, as wide as `pictures` side by side: each picture is made and
// added to the content at z 1, left to right, centred on the screen's
// height. A picture that cannot be loaded adds no width.
ScrollingFloor addPictureFloor(engine::Layer* floor, engine::ScrollViewDelegate* delegate,
                               std::initializer_list<const char*> pictures, bool openAtRightEnd = false);

// A floor being built: with no music playing, the hub loop starts at 0.3;
// music already playing (the hub loop, an alarm's warning loop) goes on as
// it is, at its volume.
void startFloorMusic();

// A floor door's opening, which the floor builds once and runs again on
// every opening: the frames `framePattern` with 1, 2, 3, 4 from the sheet
// `plist` (loaded into the frame cache first), 0.1 s each, the door staying
// open on the last. Autoreleased: a floor that keeps it holds a reference.
// Null when it could not be made.
engine::Animate* makeFloorDoorAnimation(const char* plist, const char* framePattern);

// The floors' back key: from onEnter(), a keyboard listener on the floor
// (scene-graph priority) that runs `pressed` when a key with code 6 is
// released; every other key is ignored.
void listenForFloorBackKey(engine::Layer* floor, std::function<void()> pressed);

// Replaces the running scene with the title: the Christmas one when "xmas"
// is stored, else the plain one. No sound of its own.
void goToTitle();
