#pragma once
// The flashlight of the tutorial: a plain picture the scene keeps outside
// the tree and draws only into its darkness veil.
#include "engine/graphics/sprite.h"

class burn_sp : public engine::Sprite {
public:
    // Never null: a missing picture leaves an empty light.
    static burn_sp* gameWithName(const char* picture);
    bool createWithName(const char* picture);

    burn_sp() = default;
};
