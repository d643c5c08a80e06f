#pragma once
// Scenes and layers: the roots a screen is built on. Both sit at the origin
// with their anchor at the bottom-left and span the visible size.
#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace engine
