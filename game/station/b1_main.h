#pragma once
// The basement: a wall map, a desk with a computer and a telephone, a lamp,
// the door back up, a fireman to carry about and the basement fireman, who
// reacts to the map, the computer and the telephone, one reaction at a
// time. The map's reaction ends in the mission chooser, each computer
// reaction counts towards a trophy, the telephone rings and then speaks.
// The back key leads to the title.
#include <cstdint>

#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace engine {
class Animate;
class Movie;
class Sprite;
}  // namespace engine
class door;

class b1_main : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static engine::Scene* createScene();
    // Null only when the layer base could not be set up.
    static b1_main* create();
    // The live basement, or null while it is not showing.
    static b1_main* sharedb1_main();

    void createBG();

    // The basement fireman's reaction: 1 map, 2 computer, 3 telephone; none
    // while one plays.
    void playAniChar(int kind);
    // The basement door's steps: 1 opens it, 2 walks through it.
    void playAniDoor(door* d, int step);
    void saytelephone();
    void createDark();
    void move1Floor();

    // Reaction kinds.
    static constexpr int kMap = 1, kComputer = 2, kTelephone = 3;

    b1_main() = default;
    ~b1_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void reactionDone(const char* event);

    engine::Size visibleSize;
    engine::ScrollView* scrollView = nullptr;
    engine::Layer* content = nullptr;               // everything of the floor but the iris
    engine::RefPtr<engine::Animate> doorAnimation;  // ours, run on every opening
    engine::Movie* basementFireman = nullptr;
    engine::Sprite* hole = nullptr;                 // the iris's opening
    int32_t isActing = 0;                           // 1 while a reaction plays
};
