#pragma once
// The hallway's arrow controls: a finger held on the left or right arrow
// walks the hallway that way for as long as it stays on the arrow, and the
// exit button at the bottom leads out of an open room. The walking
// direction is one value for every finger, read by the hallway, the hidden
// children and the rub props.
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class game_3_controller : public engine::Layer {
public:
    static game_3_controller* create();
    // The live controls, or null while the hallway is not showing.
    static game_3_controller* sharedgame_3_controller();
    // The child is walking (the controls' direction is above 0). With no
    // controls on the stage (the tutorial) the child stands.
    static bool isWalking();

    void hideSide();  // both arrows (and the walk they carry)
    void showSide();
    void showDown();  // the exit button
    void hideDown();
    void callbackClose(engine::Ref* sender);  // the exit button

    engine::Size visibleSize;
    engine::Sprite* leftArrow = nullptr;
    engine::Sprite* rightArrow = nullptr;
    engine::Menu* exitMenu = nullptr;
    int direction = 0;  // 0 standing, 1 walking left, 2 walking right

    game_3_controller() = default;
    ~game_3_controller() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    bool onArrow(const engine::Sprite* arrow, const engine::Touch* touch) const;
};
