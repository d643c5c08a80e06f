#pragma once
// The puzzle popup a fire engine opens: the puzzle's title panel with a
// small looping animation, an invisible start button over the panel's foot
// that opens the puzzle through the ground floor, and a close button. While
// it is up, Management's isPopupOpen is set (the alarm waits) and nothing
// below it can be touched. Made and shown as the engine does it:
//
//   popup_puzzle* popup = popup_puzzle::create();
//   popup->panelPicture = engine::format("img/f1/pop_01_bg_%d.png", languageIndex());
//   popup->setIndex(1);
//   popup->show();
#include <cstdint>
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class MenuItemImage;
class Movie;
class Ref;
class Sprite;
}  // namespace engine

class popup_puzzle : public engine::Layer {
public:
    // Holds its own reference until dismiss() or until its scene goes away
    // (which clears isPopupOpen as dismiss() does).
    static popup_puzzle* create();

    std::string panelPicture;  // set before show()
    void setIndex(int index) { this->index = index; }

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    void popup_puzzle_onClickOk(engine::Ref* sender);  // start
    void callbackClose(engine::Ref* sender);

    popup_puzzle() = default;
    ~popup_puzzle() override;
    bool init() override;
    void onExit() override;

private:
    engine::Movie* movie = nullptr;
    int32_t index = 0;                        // 1 puzzle 1, 2 puzzle 2
    engine::MenuItemImage* startItem = nullptr;  // our own reference
    engine::Scene* scene_ = nullptr;          // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    bool closed_ = false;                     // its own reference is already dropped
};
