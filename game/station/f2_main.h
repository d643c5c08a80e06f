#pragma once
// The upper floor: the crew's room, reached only through the ground floor's
// right door. It opens at its right end and holds the sandwich room with
// its door, two locked doors, the trophy shelf, the pole with its fireman,
// the strong fireman and the alarm's light and TV, and at Christmas Santa
// and the socks. The pole is the way down to the ground floor; the back key
// leads to the title. It runs the ground floor's alarm cycle with numbers
// of its own.
#include "engine/base/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace engine {
class Animate;
class Sprite;
}  // namespace engine
class f2_door;
class fireman_3;
class light;
class tv;

class f2_main : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static engine::Scene* createScene();
    // Null only when the layer base could not be set up.
    static f2_main* create();
    // The live upper floor, or null while it is not showing.
    static f2_main* sharedf2_main();

    void createBG();

    // One attempt to start the alarm; the target of every alarm timer here.
    void showSiren();
    // Ends the alarm and re-arms it (the emergency call's OK and cancel).
    void hideSiren();

    // The way down after the pole slide: the iris closes after 0.5 s, the
    // ground floor follows 2 s later.
    void moveAni();
    void createDark();
    void move1Floor();

    // The trophy shelf, lit from the stored counters, and its tap.
    void createtrophy();
    void callBacktrophy(engine::Ref* sender);

    // The sandwich door opens or closes (its tap).
    void playAni_door();

    // Where Santa leaves his puff: it scrolls with the floor.
    engine::ScrollView* getScrollView() const { return scrollView; }

    f2_main() = default;
    ~f2_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void pressBackKey();

    engine::Size visibleSize;
    engine::Layer* content = nullptr;                // holds every prop
    engine::RefPtr<engine::Animate> doorAnimation;   // the sandwich door opening, ours
    engine::RefPtr<engine::Animate> doorClosing;     // its reverse, ours
    f2_door* sandwichDoor = nullptr;
    engine::Sprite* lightFixture = nullptr;
    engine::Sprite* hole = nullptr;                  // the iris's opening
    fireman_3* strongFireman = nullptr;
    tv* alarmTv = nullptr;
    light* alarmLight = nullptr;
    engine::ScrollView* scrollView = nullptr;
};
