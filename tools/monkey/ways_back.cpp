#include "ways_back.h"

namespace monkey {

namespace {

using W = Way;

// Screens whose way back is not the default one (the back key, then the
// back button, then a touch).
const std::vector<ScreenWay> kScreens = {
    {"index_page", {W::Arrive}},
    {"index_xmas", {W::Arrive}},
    {"logo", {W::Wait}},
    {"intro", {W::Wait}},
    {"LoadingScene", {W::Wait}},
    {"(fade)", {W::Wait}},
    // Mission 3's ending listens to no key; any touch-down leaves it.
    {"game_3_ending", {W::TouchAnywhere}},
};

const std::vector<Way> kDefault = {W::BackKey, W::BackButton, W::TouchAnywhere};

// Popups that trying their buttons would not close as a player means to.
const std::vector<PopupWay> kPopups = {
    // Its first button (OK) ends the game: Cancel.
    {"popup_message", "img/popup/popup_bt_no01_"},
    // Yes gives the mission up: No.
    {"popup_giveup", "img/game_popup/fire_quit_no_"},
    // Any tap closes it.
    {"popup_archive", ""},
};

}  // namespace

const std::vector<Way>& waysOff(const std::string& screen) {
    for (const ScreenWay& row : kScreens)
        if (screen == row.screen) return row.ways;
    return kDefault;
}

const PopupWay* wayToClose(const std::string& popup) {
    for (const PopupWay& row : kPopups)
        if (popup == row.popup) return &row;
    return nullptr;
}

}  // namespace monkey
