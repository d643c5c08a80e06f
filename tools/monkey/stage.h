#pragma once
// What the monkey reads off the stage: which screen is up, which popups lie
// over it, and where a finger could aim.
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class MenuItemImage;
class Node;
}  // namespace engine

namespace monkey {

// The class name of one of the game's nodes; empty for the engine's own.
std::string gameClassOf(const engine::Node* node);

// The class of the running scene's own layer: "(fade)" during a
// transition, "(none)" without a scene.
std::string screen();

// The running scene's own layer; null during a transition or without a scene.
engine::Node* screenLayer();

// What takes a finger now: the topmost popup, or else the screen's own
// layer; null during a transition.
engine::Node* front();

// The game's popups on the running scene (its game-class children after its
// own layer), the topmost last.
std::vector<engine::Node*> popups();

// The middle of a node's box on the screen, in design points.
engine::Vec2 centreOf(const engine::Node* node);

// Visible, enabled image buttons under `within`, in drawing order.
std::vector<engine::MenuItemImage*> buttonsIn(engine::Node* within);
// The first of them whose picture's path starts with `prefix`; null if none.
engine::MenuItemImage* buttonShowing(engine::Node* within, const std::string& prefix);
// The first visible sprite in the running scene showing `picture`; null if none.
engine::Node* spriteShowing(const std::string& picture);

// The box a node covers on the screen, in design points.
engine::Rect boxOnScreen(const engine::Node* node);
// Whether the middle of a node's box lies on the screen.
bool onScreen(const engine::Node* node);

// The nodes under `within` (itself included) of the game class `gameClass`
// that show and lie on the screen, in drawing order.
std::vector<engine::Node*> showingOfClass(engine::Node* within, const std::string& gameClass);
// The pictures under `within` whose path starts with `prefix` that show and
// lie on the screen, in drawing order; for a button's picture, the button
// (if it is enabled).
std::vector<engine::Node*> showingPicture(engine::Node* within, const std::string& prefix);

// Whether a touch at `p` would press the title's quit question's OK, which
// ends the game.
bool endsTheGame(engine::Vec2 p);

// Where a finger could aim: the middles of the buttons, pictures and movies
// that show on the screen, or on the topmost popup when one is up
// (`visible` is the visible size).
std::vector<engine::Vec2> targets(engine::Size visible);

}  // namespace monkey
