#pragma once
// What the monkey's liveness probe knows about the game's screens and
// popups: how a player leaves each one on the way back to the title.
//
// This is the one place to teach the probe a new screen or popup: add a row
// to the table in ways_back.cpp. A screen without a row is left the way most
// are (the back key, then the back button, then a touch anywhere); a popup
// without a row is closed by trying its buttons, top one first, then a tap
// anywhere. A row is needed only where those would do the wrong thing or
// nothing (a popup whose first button quits the game, a screen that listens
// to no key and has no back button).
#include <string>
#include <vector>

namespace monkey {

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

struct ScreenWay {
    const char* screen;  // the scene layer's class name
    std::vector<Way> ways;
};

struct PopupWay {
    const char* popup;   // the popup's class name
    // The start of the picture of the button that closes it; empty: a tap
    // anywhere closes it.
    const char* button;
};

// The way off `screen`; the default row for a screen the table does not name.
const std::vector<Way>& waysOff(const std::string& screen);
// The row for `popup`; null for one the table does not name.
const PopupWay* wayToClose(const std::string& popup);

}  // namespace monkey
