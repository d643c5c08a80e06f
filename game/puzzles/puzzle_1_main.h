#pragma once
// Vehicle puzzle 1, the picture-matching board: a dancing fireman, three
// shutters that open on a wall of fourteen white silhouettes, and a
// scrolling tray of eight pictures. A picture dragged onto a silhouette of
// the same thing colours it, shows its name card and says its name; when
// all fourteen are coloured the board says its closing line and hands over
// to the ending. Opened by the puzzle's intro.
#include "engine/scene/scene.h"
#include "engine/ui/menu_item.h"
#include "puzzles/puzzle_drag.h"

namespace engine {
class Movie;
class ScrollView;
class Sprite;
}  // namespace engine
class shutter;

class puzzle_1_main : public engine::Layer {
public:
    static engine::Scene* createScene();
    static puzzle_1_main* create();
    // The live board, or null while it is not showing: how the tray
    // pictures and the silhouettes reach it.
    static puzzle_1_main* sharedpuzzle_1_main();

    void createBG();
    void createPart();
    void openShutter1();
    void openShutter2();
    void openShutter3();
    void saytxt();
    // A silhouette took the drop (from inside its lift handler).
    void rightPuzzle();
    void sayclear();
    void movenext();
    void callbackClose(engine::Ref* sender);

    // The part of the tray that shows, on the screen.
    engine::Rect trayWindow() const;

    // The drag the tray pictures and the silhouettes share with the board.
    PuzzleDrag drag;
    int placedCount = 0;  // silhouettes coloured, 0..14

    puzzle_1_main() = default;
    ~puzzle_1_main() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void openShutter(shutter* which);

    engine::Sprite* background = nullptr;
    engine::Size visibleSize;
    engine::ScrollView* tray = nullptr;
    engine::Layer* trayLayer = nullptr;
    engine::Movie* fireman = nullptr;
    shutter* shutters[3] = {};
    engine::Sprite* irisHole = nullptr;
};
