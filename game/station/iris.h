#pragma once
// The iris: the scene seen through a round hole in a dark cover, the hole
// growing to open it and shrinking to close it. Every floor and many
// mission and puzzle screens build one over themselves.
//
//   hole = addIris(this);              // closed
//   openIris(hole, 1.0f);              // opens 1 s from now, over 1.25 s
//   ...
//   closeIris(hole);                   // shrinks to nothing over 1.25 s
#include "engine/graphics/sprite.h"

// The hole's scale when the iris is fully open.
constexpr float kIrisOpen = 2.2f;
constexpr float kIrisSeconds = 1.25f;
constexpr int kIrisZ = 1000;

// Adds the iris to `layer` (the scene's own layer, not a scrolling content)
// at z 1000, centred on the screen, its hole at `holeScale` (0 closed,
// kIrisOpen open). Returns the hole, whose scale is the opening; null only
// when the clipping node could not be made.
engine::Sprite* addIris(engine::Node* layer, float holeScale = 0);

// A `delay`-second wait, then the hole grows to kIrisOpen over 1.25 s.
void openIris(engine::Sprite* hole, float delay);
// The hole shrinks to 0 over 1.25 s. Null-safe.
void closeIris(engine::Sprite* hole);
