#pragma once
// What the dark house's scenes, hidden children and rub props share: the
// rub count and the fireman's voice lines. (Their timed steps are the scene
// pattern's runAfter and unlessLeaving, which stand down once the child has
// asked to leave.)
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "engine/scene/node.h"

// --- rubbing -------------------------------------------------------------------------

// A finger goes down anywhere: unless `blocked` (the child walking, a
// window with a room open) the rub starts from 0 and the touch is taken, so
// that its moves can count; a touch not taken never counts.
bool rubBegan(int& rubCount, bool blocked);

// One move of a claimed finger over a rubbed thing: unless `blocked` (the
// child walking, a reaction still playing, already found or open), a move
// inside the node's box adds one. True exactly on the move that brings the
// count to `n`: later moves of the same rub run past it and never answer
// again, so a rub that overshoots without effect needs a new touch (or,
// where the count is kept across touches, never answers again).
bool rubMoved(const engine::Node* node, const engine::Touch* touch, int& rubCount, int n, bool blocked);

// A find counted: `marker` lit, a star burst on it (z 1004 on `scene`) and the ding.
void lightMarker(engine::Node* scene, engine::Sprite* marker);

// --- voices --------------------------------------------------------------------------

// "snd/game_3/game3_man_find_%d_%d.mp3", take 1..4: a hidden child found.
void sayFound();
// "snd/game_3/game3_man_ah_%d_%d.mp3", take 1..4: the fireman startled by the cat or the thunder.
void sayAh();
