#pragma once
// The promotion board: a modal popup whose board drops in from above with
// ten app icons and two large banners of the maker's other apps; each asks
// the host to open that app's page. Only its close button closes it.
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made;
// dismiss() removes and frees it. If its scene goes away with the board
// still up, the popup lets go of itself as it leaves the stage.
#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
}  // namespace engine

class shop_detail : public engine::Layer {
public:
    // Null only if the popup could not be prepared. Call show() next.
    static shop_detail* create();

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    void shop_detail_apps(engine::Ref* sender);  // the ten icons, by tag 1..10
    void shop_big1(engine::Ref* sender);
    void shop_big2(engine::Ref* sender);
    void shop_detail_onClose(engine::Ref* sender);

    shop_detail() = default;
    ~shop_detail() override;
    bool init() override;
    void onExit() override;

private:
    engine::Scene* scene = nullptr;   // remembered, not owned
    engine::Sprite* board = nullptr;  // our child once shown
    bool closed = false;              // its own reference is already dropped
};
