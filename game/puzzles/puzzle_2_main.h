#pragma once
// Vehicle puzzle 2: a fire engine built piece by piece. One piece at a
// time waits on the tray, always the next in order, and the child drags it
// onto its white silhouette on the vehicle. After the eighth the vehicle
// slides left to show its other end while the fireman walks across; after
// the fifteenth the board says its closing line and hands over to the
// ending. Opened from a fire engine's puzzle popup.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "puzzles/puzzle_drag.h"

namespace engine {
class Sprite;
}  // namespace engine
class puzzle_2_item;
class puzzle_2_man;
class puzzle_2_part;

class puzzle_2_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static puzzle_2_main* create();
    // The live board, or null while it is not showing: how the piece and
    // the silhouettes reach it.
    static puzzle_2_main* sharedpuzzle_2_main();

    void createBG();
    void createPart();
    void createItem();
    void saytxt();
    // A silhouette took the drop (from inside its lift handler).
    void rightPuzzle();
    void moveLeft();
    void resetGame();
    void movenext();
    void callbackClose(engine::Ref* sender);

    // The drag the piece and the silhouettes share with the board; between
    // a drop and the next piece selectedNumber carries that piece's number.
    PuzzleDrag drag;
    int placedCount = 0;  // pieces placed, 0..15

    puzzle_2_main() = default;
    ~puzzle_2_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    engine::Sprite* background = nullptr;
    engine::Size visibleSize;
    engine::Sprite* trayBackground = nullptr;  // null once removed at the end
    puzzle_2_man* fireman = nullptr;
    engine::Sprite* body = nullptr;
    puzzle_2_part* slots[15] = {};
    puzzle_2_item* item = nullptr;  // the piece on offer, null when none
    engine::Sprite* irisHole = nullptr;
};
