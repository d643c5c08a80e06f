/*
 * Builds the house front for two scenes and hands back its windows by position in the table. The
 * scene holds the windows as children; the array only points at them.
 */
#include "mission1/burning_house.h"

#include "engine/scene/director.h"
#include "mission/mission_frame.h"

std::array<game_1_window*, kWindowCount> addBurningHouse(engine::Node* scene) {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    addPicture(scene, "img/game1/game01_bg_01.png", centre, 0);
    addPicture(scene, "img/game1/game01_bg_02.png", centre + engine::Vec2(-40, 100), 0);

    // On a 1024 x 768 stage the first row lands at (142, 304). Row order matters to callers:
    // game_1_main pairs slots 1 to 6 with its own table of delays.
    static const struct {
        engine::Vec2 offset;  // from the centre
        int kind;
    } kWindows[kWindowCount] = {
        {{-370, -80}, 1}, {{-370, 230}, 2}, {{-115, 230}, 2}, {{120, 230}, 2},
        {{370, 230}, 2},  {{-115, -80}, 1}, {{120, -80}, 1},
    };
    std::array<game_1_window*, kWindowCount> windows{};
    for (int i = 0; i < kWindowCount; ++i) {
        game_1_window* window = game_1_window::gameWithName("img/game1/game01_obj_03.png");
        if (!window) continue;
        window->kind = kWindows[i].kind;
        window->setPosition(centre + kWindows[i].offset);
        scene->addChild(window, 5);
        windows[i] = window;
    }
    if (windows[0]) windows[0]->setFire(0);
    return windows;
}
