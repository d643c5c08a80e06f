#pragma once
// A message that closes itself: a text on a panel, up for 1.2 s, holding
// back every touch meanwhile.
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made and
// starts its own end; dismiss() removes and frees it early. If its scene
// goes away with the popup still up, the popup lets go of itself as it
// leaves the stage (and its end never comes).
//
// Use: create(), setIndex(), setMesasge(), show().
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class Sprite;
class Label;
}  // namespace engine

class popup_auto : public engine::Layer {
public:
    // Null only if the popup could not be prepared.
    static popup_auto* create();

    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    // (The name is spelled so by every caller.)
    void setMesasge(const std::string& message) { message_ = message; hasMessage_ = true; }

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    popup_auto() = default;
    ~popup_auto() override;
    bool init() override;
    void onExit() override;

private:
    int index_ = 0;
    std::string message_;
    bool hasMessage_ = false;
    engine::Label* label_ = nullptr;
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    bool closed_ = false;             // its own reference is already dropped
};
