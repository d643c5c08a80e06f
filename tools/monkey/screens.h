#pragma once
// What the monkey knows about the game's screens and popups, in one place
// (the tables are in screens.cpp):
//
// - what a child plays on each one (its lures): the doors, the map, a
//   burning window held, a tray picture dragged onto its silhouette... The
//   player mixes these into its random taps, so that a launch gets as far
//   into the game as a child who plays would;
// - how a player leaves each one on the way back to the title (the
//   liveness probe's ways back);
// - the game's road: the scenes a launch may start at (through the real
//   loader, from the ground floor, with the game-wide state a player who
//   came that way would have), and the scenes and popups a run must reach.
//
// A screen without ways back is left the way most are (the back key, then
// the back button, then a touch anywhere); a popup without one is closed by
// trying its buttons, top one first, then a tap anywhere. A row is needed
// only where those would do the wrong thing or nothing (a popup whose first
// button quits the game, a screen that listens to no key and has no back
// button). A screen without lures gets only the random taps.
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace monkey {

// --- lures: what a child plays there ------------------------------------------------

// Where a lure's finger may go: the nodes under `front` (the screen's own
// layer, or the topmost popup) that answer, showing and on the screen.
using Find = std::function<std::vector<engine::Node*>(engine::Node* front)>;
// Whether a dragged node fits where it would be dropped (a child sees the
// shapes).
using Fits = std::function<bool(engine::Node* dragged, engine::Node* onto)>;

enum class Reach {
    Tap,     // a tap on it
    TapOff,  // a tap anywhere off it
    Hold,    // a finger rests on it for up to `frames`
    Rub,     // a finger goes down on it and rubs to and fro over it
    Drag,    // it is dragged onto one of `onto`: mostly one it fits
    Swipe,   // a finger swipes sideways across it (a floor, a tray)
    Watch,   // the child just watches it for up to `frames`
    // Dragged as Drag, while the other hand's finger lands on it on the
    // way, wanders (now and then onto the drop too) and lifts or is taken
    // away; now and then the carrying finger is taken away instead of lifted.
    DragWithTwo,
};

struct Lure {
    Reach reach;
    Find what;
    int weight = 1;
    int frames = 0;        // Hold, Watch: the longest, in frames (the shortest is a third of it)
    Find onto = nullptr;   // Drag, DragWithTwo: where it may be dropped
    Fits fits = nullptr;   // Drag, DragWithTwo: the drops a child aims for; null: any
    // Tap: the one a child who knows the answer goes for (mostly); null: any.
    std::function<bool(engine::Node*)> right = nullptr;
};

// The lures of a screen or popup class; null for one the table does not name.
const std::vector<Lure>* luresOf(const std::string& screenOrPopup);

// --- ways back: the liveness probe's way to the title --------------------------------

// One thing a player does to leave a screen, tried in the row's order until
// the screen changes.
enum class Way {
    Arrive,         // the goal: the title
    Wait,           // it moves on by itself (the splash screens, the loader)
    BackKey,        // the Android back key
    BackButton,     // the on-screen back button, "img/btn/bt_back.png"
    TouchAnywhere,  // a tap in the middle of the screen
    // A stand-in with no way out yet (a scene still to be built): the probe
    // stops there and the launch ends. Remove the row when the scene lands.
    Unfinished,
};

struct PopupWay {
    enum How {
        Button,  // a tap on the button whose picture's path starts with `picture`
        Tap,     // any tap closes it
        TapOff,  // a tap off `picture`, once it has come to rest
    };
    const char* popup;  // the popup's class name
    How how;
    const char* picture = "";
};

// The way off `screen`; the default row for a screen the table does not name.
const std::vector<Way>& waysOff(const std::string& screen);
// The row for `popup`; null for one the table does not name.
const PopupWay* wayToClose(const std::string& popup);

// --- the road -------------------------------------------------------------------------

struct RoadStop {
    const char* scene;
    // Sets what the game-wide state would be for a player who came this
    // way and asks for the scene (changeScene), from the ground floor.
    std::function<void(std::mt19937& random)> go;
};

// The scenes a launch may start at.
const std::vector<RoadStop>& road();

// Stores what a player who has played on this phone before would have: the
// trophy counters stand anywhere from nothing to past their awards, a third
// of them one short, so that play earns awards (the award popup) and the
// upper floor's shelf shows lit trophies. Run on a fresh launch, before play.
void storeOfReturningPlayer(std::mt19937& random);

// The scene and popup classes every run of the tests must reach by play
// (not by starting there): all the game has beyond the title.
const std::vector<const char*>& mustReach();

}  // namespace monkey
