#pragma once
// The multiplication gate before a grown-up's screen: the parents area, the
// maker's app list or the promotion board opens only after the right product
// of two numbers from 2 to 9 is picked among three. A wrong pick, or a touch
// lifted outside the card, closes the gate and opens nothing.
//
// A scene popup: create() returns a popup that holds its own reference;
// setIndex() says what the right answer opens; show() lays it over the scene
// that was running when it was made; dismiss() removes and frees it. If its
// scene goes away with the gate still up, the gate lets go of itself as it
// leaves the stage.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Ref;
class Sprite;
class Touch;
class Event;
}  // namespace engine

// The two factors of a drawn question.
struct MultiplicationQuestion {
    int a = 0;
    int b = 0;
    int product() const { return a * b; }
};

// Draws a question with the system library's seeded generator (a, then b,
// then the row of answers) and writes it on `card`: "a X b = ?" in black at
// (cardWidth/2, 180) and three black answers at y 60, 130 apart, each
// tagged with its number and calling `onAnswer`. Shared by the two
// multiplication gates.
MultiplicationQuestion addMultiplicationQuestion(engine::Node* card, const engine::MenuItem::Callback& onAnswer);

// What a touch lifted on the gate does: outside the card it closes the gate.
bool liftedOutside(engine::Node* popup, engine::Node* card, engine::Touch* touch);

class popup_gate : public engine::Layer {
public:
    // Null only if the popup could not be prepared. Call show() next.
    static popup_gate* create();

    // 1 the parents area, 2 the maker's app list, 3 the promotion board.
    void setIndex(int index) { this->index = index; }

    void show();
    // Closes and frees the gate; nothing may touch it afterwards.
    void dismiss();

    void popup_gate_onClickOk(engine::Ref* sender);

    popup_gate() = default;
    ~popup_gate() override = default;
    bool init() override;
    void onExit() override;

private:
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Scene* scene = nullptr;        // remembered, not owned
    engine::Sprite* background = nullptr;  // our child once shown
    int index = 0;
    bool passed = false;  // the right answer slid the parents area down
    MultiplicationQuestion question;
    bool closed = false;  // its own reference is already dropped
};
