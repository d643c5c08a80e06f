#pragma once
// The ground floor, the hub every mission, puzzle and floor returns to: a
// hall two pictures wide that the child drags sideways, with the doors to
// the basement and the upper floor, the two fire engines that open the
// vehicle puzzles, the pole and its fireman, the valve and the water, the
// alarm light and TV, the telephone fireman and the strong fireman, and at
// Christmas a tree, a Santa and the socks.
// It opens with the iris, shows the back button and a promotion widget,
// and 50 s after it is entered the alarm goes off.
#include <cstdint>

#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace engine {
class Action;
class Ref;
class Sprite;
}  // namespace engine
class car;
class door;
class light;
class tv;
class water;

class f1_main : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static engine::Scene* createScene();
    // Null only when the layer base could not be set up.
    static f1_main* create();
    // The live ground floor, or null while it is not showing.
    static f1_main* sharedf1_main();

    void createBG();
    void callbackClose(engine::Ref* sender);  // the back button

    // The alarm cycle (alarm.h): one start attempt, and the end with its re-arm.
    void showSiren();
    void hideSiren();

    // The doors: the two opening animations, and the step a tapped door asks
    // for (1 open the left door, 2 walk through it, 3 and 4 the right door).
    void createAni();
    void playAniDoor(door* door, int step);
    void createDark();  // the iris closes
    void moveb1Floor();
    void move2Floor();

    // The puzzle popup's start button: each replaces the running scene
    // through its loader.
    void startPuzzle1();
    void openPuzzle1();
    void startPuzzle2();

    // The valve starts the idle water; the delivered water plays the
    // second engine.
    void feelWater();
    void car2Ani();

    // Where Santa puts his puff; null once the floor has left the stage.
    engine::ScrollView* getScrollView() const { return scrollView; }

    f1_main() = default;
    ~f1_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void leaveForTitle();

    engine::Size visibleSize;
    engine::Layer* content = nullptr;  // every prop; the scroll view owns it
    car* firstCar = nullptr;
    car* secondCar = nullptr;
    engine::Sprite* hole = nullptr;    // the iris's opening
    water* waterProp = nullptr;
    tv* alarmTv = nullptr;
    light* alarmLight = nullptr;
    engine::ScrollView* scrollView = nullptr;
    // Our own references, from createAni() until the floor leaves the stage.
    engine::RefPtr<engine::Action> leftDoorAnimation;
    engine::RefPtr<engine::Action> rightDoorAnimation;
};
