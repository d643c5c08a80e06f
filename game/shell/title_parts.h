#pragma once
// What the plain and the Christmas title build and answer alike: the door's
// frame animation, the parents button and area, and the quit question.
#include <string>

#include "engine/ui/menu_item.h"

namespace engine {
class Action;
class Layer;
class Node;
}  // namespace engine
class popup_message;
class popup_message_Delegate;

// The door opening: five frames of the sheet, "fire_index_door0N.png" for
// N = first .. first + 4, 0.1 s each, staying open on the last. Loads the
// sheet first. Autoreleased; null if it could not be made.
engine::Action* makeTitleDoorAnimation(const char* plist, int first);

// The parents button, alone in a menu at z 12 at (W/2 - 430, H - 80).
void addTitleParentsButton(engine::Layer* title, engine::MenuItem::Callback callback);

// The parents area, placed wholly above the screen at (0, H) at z 100.
// Null when it could not be made.
engine::Node* addTitleParentsArea(engine::Layer* title);

// Slides the parents area down over the title in 0.15 s.
void slideParentsDown(engine::Node* parentsLayer);

// The pop sound and a quit question (index 2) answered by `title`.
void askToQuit(popup_message_Delegate* title, const std::string& text);

// The quit question answered: the pop sound, the question closes, and OK
// ends the game.
void answerQuitQuestion(popup_message* popup, bool quit);

// Every sound effect the titles play: once, at pitch 1, pan 0, gain 1.
void playTitleEffect(const std::string& path);
