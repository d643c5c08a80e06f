#pragma once
// A picture of one of our other apps with a close button.
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made; the
// close button (or dismiss()) removes and frees it. If its scene goes away
// with the popup still up, the popup lets go of itself as it leaves the stage.
//
// Use: create(), then write `num` (which picture), then show().
#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
class MenuItemImage;
}  // namespace engine

class popup_applink : public engine::Layer {
public:
    // Null only if the popup could not be prepared.
    static popup_applink* create();

    void show();
    // A pop, then closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    // The close button.
    void popup_datepicker_onClickCancel(engine::Ref* sender);

    popup_applink() = default;
    ~popup_applink() override;
    bool init() override;
    void onExit() override;

    // Which picture show() puts on the panel; written by the creator.
    int num = 0;

private:
    // Made when the popup is prepared; held until the popup is destroyed.
    engine::MenuItemImage* closeItem_ = nullptr;
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    bool closed_ = false;             // its own reference is already dropped
};
