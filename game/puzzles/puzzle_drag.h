#pragma once
// The drag-and-drop both puzzle boards play, and the silhouette slots they
// drop onto.
//
// A finger goes down on a tray picture, which tells the board its number;
// the board, asked last, puts a copy of that picture under the finger and
// moves it with the finger; when the finger lifts, every empty silhouette
// that heard the touch tests the drop, and then the board lets the copy
// vanish (a silhouette took it) or fly back with the pop (none did).
//
// It rests on the order listeners are asked in, topmost first and none of
// them keeping a touch from the ones below: on the way down the silhouettes
// and the tray pictures before the board, on the lift the silhouettes that
// claimed the finger before the board. So the picture is known when the
// board starts the drag, and every silhouette has tested the drop before
// the board ends it.
//
// A drag belongs to the finger that started it: while it runs, no other
// finger picks a picture, starts a copy or has its lift tested. A cancelled
// drag ends as a refused drop, so the board never waits for a lift that
// will not come.
//
//   bool board::onTouchBegan(Touch* t, Event*) {
//       if (!canStartDrag(drag)) return false;
//       startDrag(drag, this, t, copyPicture(drag.selectedNumber));
//       return true;
//   }
//   void board::onTouchMoved(Touch* t, Event*) { followDrag(drag, t); }
//   void board::onTouchEnded(Touch*, Event*) { endDrag(drag); }
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/action/action.h"
#include "engine/base/geometry.h"
#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "mission/mission_frame.h"

// The board's side of the rule: what the tray pictures and the silhouettes
// read and write through the board.
struct PuzzleDrag {
    engine::Sprite* dragSprite = nullptr;  // the copy under the finger, a child of the board; null when idle
    bool isItemTouched = false;            // a tray picture took the touch-down the board has not finished with
    bool isDropAccepted = false;           // a silhouette took the current drop
    int selectedNumber = 0;                // the tray picture touched last, 0 for none
    engine::Vec2 dragStart;                // where the dragging finger went down
    int finger = 0;                        // that finger's id, while dragSprite is set

    bool dragging() const { return dragSprite != nullptr; }
    bool isDragFinger(const engine::Touch* touch) const { return dragging() && touch->getId() == finger; }
};

// A tray picture's touch-down: inside its box (and inside `window`, the part
// of a scrolling tray that shows, when there is one) and with no drag under
// way, it becomes the selected picture and claims the touch.
bool pickPicture(PuzzleDrag& drag, const engine::Node* picture, int number, const engine::Touch* touch,
                 const engine::Rect* window = nullptr);

// Whether the board may start a drag now: a picture took this touch-down
// and no copy is under way.
bool canStartDrag(const PuzzleDrag& drag);

// Puts the copy (`copyPicture`) on `board` at z 10 under the finger and
// notes where it went down; the board claims the touch.
void startDrag(PuzzleDrag& drag, engine::Node* board, const engine::Touch* touch, const std::string& copyPicture);

// The dragging finger moved: the copy's centre follows it.
void followDrag(PuzzleDrag& drag, const engine::Touch* touch);

// The dragging finger lifted or was cancelled: the copy vanishes when a
// silhouette took the drop, else it flies back to where the finger went
// down (0.1 s, with the pop) and goes; then the board is idle again.
void endDrag(PuzzleDrag& drag);

// The board's own listener (one by one, not swallowing) for its frame
// row: a cancelled finger ends like a lift, as a drop nobody took.
MissionTouches boardTouches(std::function<bool(engine::Touch*)> began, std::function<void(engine::Touch*)> moved,
                            std::function<void(engine::Touch*)> ended);

// --- the silhouettes ----------------------------------------------------------------

// A silhouette's lift: the dragging finger lifted inside the slot's box, the
// slot is empty and no other silhouette took this drop. The caller adds its
// own test of the picture.
bool dropLandsOn(const PuzzleDrag& drag, const engine::Node* slot, int isFilled, const engine::Touch* touch);

// The slot's coloured picture, hidden at the centre of its white one.
engine::Sprite* addColourPicture(engine::Sprite* slot, const std::string& colourPicture);

// One step of a pop: scale to `scale` in `seconds`.
struct PopStep {
    float seconds;
    float scale;
};

// A slot takes the drop: "snd/sfx/mole.mp3", the white silhouette goes
// transparent (its colour picture keeps its own opacity), and the colour
// picture shows and pops through `steps`.
void fillSlot(engine::Sprite* slot, engine::Sprite* colourSprite, std::initializer_list<PopStep> steps);

// The pop's scale steps one after another, then the actions of `after`
// (a wait and a removal, say), as one sequence for a node to run.
engine::Action* popAction(std::initializer_list<PopStep> steps, std::initializer_list<engine::Action*> after = {});

// Builds one slot of class Part (a puzzle_1_part or puzzle_2_part): its white
// picture, its colour picture, its place, the picture it takes, added to
// `board` at `z`. Null when the slot could not be made.
template <typename Part>
Part* addSlot(engine::Node* board, const std::string& white, const std::string& colour, engine::Vec2 place,
              int slotType, int z) {
    Part* slot = Part::gameWithName(white.c_str());
    if (!slot) return nullptr;
    slot->colourPicture = colour;
    slot->setPosition(place);
    slot->slotType = slotType;
    slot->createSp();
    board->addChild(slot, z);
    return slot;
}
