#pragma once
// Vehicle puzzle 1's intro, opened from a fire engine's puzzle popup: a
// fireman dances while a fire engine drives in from the left and stops in
// the middle; a narration plays. A tap on the engine closes the iris and
// opens the board.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"

namespace engine {
class Movie;
class Sprite;
}  // namespace engine
class puzzle_car;

class puzzle_1_intro : public engine::Layer {
public:
    static engine::Scene* createScene();
    static puzzle_1_intro* create();
    // The live intro, or null while it is not showing (the car asks).
    static puzzle_1_intro* sharedpuzzle_1_intro();

    void createBG();
    // The car was tapped: the iris closes and the board opens 1.35 s later.
    void gotoNext();
    void openPuzzle();
    void saytxt();
    void callbackClose(engine::Ref* sender);

    puzzle_1_intro() = default;
    ~puzzle_1_intro() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    engine::Size visibleSize;
    puzzle_car* puzzleCar = nullptr;
    engine::Movie* firemanNode = nullptr;
    engine::Sprite* irisHole = nullptr;
};
