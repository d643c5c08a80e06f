#pragma once
// Mission 1's hose game: a house front whose seven windows catch fire one
// after another at random times, and the nozzle that follows the child's
// finger. A window held long enough goes out and scores; the seventh point
// changes the music and, 3 s later, opens the ending. No time limit, no way
// to lose; the back button asks whether to give up.
#include <array>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "mission1/burning_house.h"

class game_1_window;

class game_1_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static game_1_main* create();
    // The live hose game, or null while it is not showing (the windows ask).
    static game_1_main* sharedgame_1_main();

    // A window's fire went out.
    void addPoint();
    int getPoints() const { return points_; }

    void callbackClose(engine::Ref* sender);

    game_1_main() = default;
    ~game_1_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void createBG();
    void startGame();
    void removeDark();
    void saynarr();
    void saytxt();
    void moveNext();

    engine::Size visible_;
    std::array<game_1_window*, kWindowCount> windows_{};  // children, in the house's order
    int points_ = 0;
    engine::Sprite* hole_ = nullptr;                    // the iris's opening
};
