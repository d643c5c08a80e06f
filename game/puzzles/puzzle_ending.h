#pragma once
// What the two puzzle endings share: they are twins that differ only in
// the car (its movie, its instance, the side it comes from) and in whether
// the trophy counter is raised before or after the picture is built.
//
// The picture: the cheer at once, the celebration background, the fireman
// dancing "groove", the car driving in to the middle, the iris fully open
// and never moving, and the fireworks from 2 s on. The counter "mission_1"
// counts both puzzles together; its award popup opens 2 s after building,
// if the ending still shows. The voice line comes 1 s in. Any finger going
// down anywhere leaves for the ground floor with the music playing on.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

struct PuzzleEndingRow {
    const char* carMovie;
    const char* carInstance;  // the instance played at "move"
    bool fromLeft;            // the car comes in from the left (else the right)
    bool raiseFirst;          // the counter is raised before the picture is built
};

// The whole building step after the layer's own initialisation: picture,
// counter, back button (calling callbackClose), voice.
void buildPuzzleEnding(engine::Layer* ending, const PuzzleEndingRow& row, engine::MenuItem::Callback callbackClose);

// From onEnter(): the frame's listeners; a finger going down leaves.
void enterPuzzleEnding(engine::Layer* ending);
// The back button: pop, the ground floor, the music kept.
void pressPuzzleEndingBack();
// The whole of onExit().
void leavePuzzleEnding(engine::Layer* ending);
