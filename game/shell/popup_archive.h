#pragma once
// The trophy award popup: the award picture drops in over a dim; the first
// touch that ends closes it. Made and shown in one step:
//   if (auto* popup = popup_archive::create()) popup->show();
#include "engine/scene/scene.h"

namespace engine {
class Sprite;
}

class popup_archive : public engine::Layer {
public:
    // Holds its own reference until dismiss() or until its scene goes away.
    static popup_archive* create();

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    popup_archive() = default;
    ~popup_archive() override;
    bool init() override;
    void onExit() override;

private:
    engine::Scene* scene_ = nullptr;   // remembered, not owned
    engine::Sprite* picture_ = nullptr;
    bool closed_ = false;              // its own reference is already dropped
};
