/*
 * Carries one drag from pick to drop in a PuzzleDrag that the board owns and passes in.
 * pickPicture sets the number and the touched flag, startDrag adds the copy and the finger's id,
 * dropLandsOn checks a slot against them, and endDrag returns the state to idle. dragSprite
 * doubles as the busy flag, so it must be null whenever no copy is in play. The remaining
 * functions make a slot's colour picture and its pop.
 */
#include "puzzles/puzzle_drag.h"

#include <vector>

#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "station/prop.h"

bool pickPicture(PuzzleDrag& drag, const engine::Node* picture, int number, const engine::Touch* touch,
                 const engine::Rect* window) {
    // A second finger must not swap the picture the first one is dragging.
    if (drag.dragging()) return false;
    // A picture scrolled out of the tray's window is not there to touch.
    if (window && !window->containsPoint(touch->getLocation())) return false;
    if (!propContains(picture, touch)) return false;
    drag.selectedNumber = number;
    drag.isItemTouched = true;
    return true;
}

bool canStartDrag(const PuzzleDrag& drag) { return drag.isItemTouched && !drag.dragging() && drag.selectedNumber >= 1; }

void startDrag(PuzzleDrag& drag, engine::Node* board, const engine::Touch* touch, const std::string& copyPicture) {
    drag.isDropAccepted = false;
    drag.dragSprite = engine::Sprite::create(copyPicture);
    // Without a copy the drag does not count as running, so no slot accepts the drop; the touched
    // flag stays up until the board's lift handler calls endDrag.
    if (!drag.dragSprite) return;
    drag.dragSprite->setPosition(board->convertToNodeSpace(touch->getLocation()));
    board->addChild(drag.dragSprite, 10);
    drag.dragStart = touch->getLocation();
    drag.finger = touch->getId();
}

void followDrag(PuzzleDrag& drag, const engine::Touch* touch) {
    // Passing isDragFinger proves that dragSprite is set, which the getParent call below relies
    // on.
    if (!drag.isDragFinger(touch) || drag.selectedNumber == 0 || !drag.isItemTouched) return;
    // No grab offset: the copy's centre sits under the finger.
    engine::Node* board = drag.dragSprite->getParent();
    drag.dragSprite->setPosition(board ? board->convertToNodeSpace(touch->getLocation()) : touch->getLocation());
}

void endDrag(PuzzleDrag& drag) {
    if (drag.isItemTouched && drag.dragSprite) {
        if (drag.isDropAccepted) {
            drag.dragSprite->removeFromParent();
            drag.isDropAccepted = false;
        } else {
            playPop();
            engine::Node* board = drag.dragSprite->getParent();
            const engine::Vec2 home = board ? board->convertToNodeSpace(drag.dragStart) : drag.dragStart;
            // The copy flies home on its own and removes itself. dragSprite is let go right below,
            // so a new drag can start during the 0.1 seconds without disturbing this copy.
            drag.dragSprite->runAction(engine::Sequence::create({
                engine::MoveTo::create(0.1f, home),
                engine::RemoveSelf::create(),
            }));
        }
    }
    drag.dragSprite = nullptr;
    drag.isItemTouched = false;
    drag.selectedNumber = 0;
}

MissionTouches boardTouches(std::function<bool(engine::Touch*)> began, std::function<void(engine::Touch*)> moved,
                            std::function<void(engine::Touch*)> ended) {
    MissionTouches touches;
    touches.oneBegan = [began](engine::Touch* t, engine::Event*) { return began(t); };
    touches.oneMoved = [moved](engine::Touch* t, engine::Event*) { moved(t); };
    touches.oneEnded = [ended](engine::Touch* t, engine::Event*) { ended(t); };
    touches.oneCancelled = touches.oneEnded;
    return touches;
}

bool dropLandsOn(const PuzzleDrag& drag, const engine::Node* slot, int isFilled, const engine::Touch* touch) {
    // Only the dragging finger's lift is a drop; a tap on a silhouette, or a
    // second finger lifting on one, fills nothing.
    if (!drag.isDragFinger(touch)) return false;
    // One drop fills one slot, the first (topmost) that takes it.
    return propContains(slot, touch) && isFilled == 0 && !drag.isDropAccepted;
}

engine::Sprite* addColourPicture(engine::Sprite* slot, const std::string& colourPicture) {
    engine::Sprite* colour = engine::Sprite::create(colourPicture);
    if (!colour) return nullptr;
    const engine::Size size = slot->getContentSize();
    // Half the slot's size is the centre in the slot's own coordinates. As a child, the picture
    // moves along when the board slides its slots.
    colour->setPosition(size.width / 2, size.height / 2);
    slot->addChild(colour, 1);
    colour->setVisible(false);
    return colour;
}

engine::Action* popAction(std::initializer_list<PopStep> steps, std::initializer_list<engine::Action*> after) {
    std::vector<engine::Action*> sequence;
    // ScaleTo goes to an absolute scale, so the last step decides the size that stays: puzzle 2's
    // steps 1.2, 0.95, 1.0 take 0.35 seconds and end at normal size.
    for (const PopStep& step : steps) sequence.push_back(engine::ScaleTo::create(step.seconds, step.scale));
    sequence.insert(sequence.end(), after.begin(), after.end());
    return engine::Sequence::create(sequence);
}

void fillSlot(engine::Sprite* slot, engine::Sprite* colourSprite, std::initializer_list<PopStep> steps) {
    engine::Audio::get().playEffect("snd/sfx/mole.mp3");
    // Transparent rather than invisible, because the colour picture is this slot's child and still
    // has to show.
    slot->setOpacity(0);
    if (!colourSprite) return;
    colourSprite->setVisible(true);
    colourSprite->runAction(popAction(steps));
}
