#pragma once
// What the plain and the Christmas title build and answer alike: the
// station front (background, door, character), the parents button and
// area, the more-apps button, the promotion widget's place, the door's tap,
// the timed steps, the quit question and the way on to the ground floor.
//
// Each title keeps what is its own (pictures, music, timings, texts) where
// it calls these.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/menu_item.h"

namespace engine {
class Action;
class Event;
class Layer;
class Movie;
class Node;
class Sprite;
class Touch;
}  // namespace engine
class popup_message;
class popup_message_Delegate;

// --- building ---------------------------------------------------------------------

// A title entered while the alarm runs ends it: the flag clears and the
// warning loop stops.
void endAlarmOnTitle();

// The background picture at the centre of the screen, z 0.
engine::Sprite* addTitleBackground(engine::Layer* title, const char* picture);

// The door opening: five frames of the sheet, "fire_index_door0N.png" for
// N = first .. first + 4, 0.1 s each, staying open on the last. Loads the
// sheet first. Autoreleased; null if it could not be made.
engine::Action* makeTitleDoorAnimation(const char* plist, int first);

// The closed door at (W/2, H/2 - 165), z 2, and behind it at the same place,
// z 1, what the open door shows. Returns the closed door: its box is the
// door's hit area.
engine::Sprite* addTitleDoor(engine::Layer* title, const char* closed, const char* inside);

// The character by the door at (W/2 + 70, 390), z 5. It plays as it starts
// by itself: no label, no event.
engine::Movie* addTitleCharacter(engine::Layer* title);

// The parents button, alone in a menu at z 12 at (W/2 - 430, H - 80).
void addTitleParentsButton(engine::Layer* title, engine::MenuItem::Callback callback);

// The parents area, placed wholly above the screen at (0, H) at z 100.
// Null when it could not be made.
engine::Node* addTitleParentsArea(engine::Layer* title);

// The more-apps button's layer at z 99 at (0, 0).
void addTitleMoreApps(engine::Layer* title);

// A promotion widget at (0, 0), z 990: over everything else on the title.
// Nothing happens for a null widget.
void placePromotionWidget(engine::Layer* title, engine::Layer* widget);

// --- timed steps ---------------------------------------------------------------------

// One step of a delay-then-call chain: `after` seconds after the step
// before it (or after the chain starts), `call` runs.
struct TitleStep {
    float after = 0;
    std::function<void()> call;
};

// Runs the chain on the title, so it ends when the title leaves the stage.
void runTitleSteps(engine::Node* title, std::initializer_list<TitleStep> steps);

// The title voice, by the language bit.
void sayTitleVoice();

// Replaces the running scene with the ground floor, through the loader.
void goToGroundFloor();

// --- input ---------------------------------------------------------------------------

// Registers, as the title enters the stage, its all-at-once touch listener
// (only touches beginning matter) and its keyboard listener (only releases
// matter), both with the title's scene-graph priority.
void listenForTitleInput(engine::Layer* title,
                         std::function<void(const std::vector<engine::Touch*>&)> touchesBegan,
                         std::function<void(int keyCode)> keyReleased);

// The door acts once: when it has not opened yet and the first touch of the
// set lies in the door's box (edges included), marks it opened, plays the
// door's sound, swings it open and returns true. Otherwise changes nothing.
bool openTitleDoor(const std::vector<engine::Touch*>& touches, int32_t& isOpened, engine::Sprite* doorSprite,
                   engine::Action* doorAnimation);

// The parents button: ignored (false) while the area is down; otherwise the
// title becomes busy, the pop sound plays and the caller slides the area
// down (true).
bool pressTitleParentsButton(bool& isBusy);

// Slides the parents area down over the title in 0.15 s.
void slideParentsDown(engine::Node* parentsLayer);

// The pop sound and a quit question (index 2) answered by `title`.
void askToQuit(popup_message_Delegate* title, const std::string& text);

// The quit question answered: the pop sound, the question closes, and OK
// ends the game.
void answerQuitQuestion(popup_message* popup, bool quit);

// Every sound effect the titles play: once, at pitch 1, pan 0, gain 1.
void playTitleEffect(const std::string& path);
