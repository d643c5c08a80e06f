#include "screens.h"

#include <type_traits>

#include "engine/base/log.h"
#include "engine/platform/settings.h"
#include "mission1/game_1_intro.h"
#include "mission1/game_1_main.h"
#include "mission1/game_1_talk.h"
#include "mission1/game_1_window.h"
#include "mission2/game_2_intro.h"
#include "mission2/game_2_item.h"
#include "mission2/game_2_main.h"
#include "mission2/game_2_talk.h"
#include "mission3/game_3_dooropen.h"
#include "mission3/game_3_intro.h"
#include "mission3/game_3_main.h"
#include "mission3/game_3_start.h"
#include "mission3/game_3_talk.h"
#include "mission3/kids_sp.h"
#include "puzzles/puzzle_1_intro.h"
#include "puzzles/puzzle_1_item.h"
#include "puzzles/puzzle_1_main.h"
#include "puzzles/puzzle_1_part.h"
#include "puzzles/puzzle_2_item.h"
#include "puzzles/puzzle_2_main.h"
#include "puzzles/puzzle_2_part.h"
#include "shell/LoadingScene.h"
#include "shell/Management.h"
#include "stage.h"
#include "station/b1_main.h"
#include "station/f2_main.h"
#include "station/game_op_1.h"
#include "station/game_op_2.h"
#include "station/trophy_counter.h"

namespace monkey {

namespace {

// --- where a lure's finger goes ---------------------------------------------------

// The showing nodes of a game class.
Find ofClass(const char* gameClass) {
    return [gameClass](engine::Node* front) { return showingOfClass(front, gameClass); };
}

// Those of them a child would go for now.
template <typename T>
Find ofClass(const char* gameClass, bool (*wanted)(const T&)) {
    return [gameClass, wanted](engine::Node* front) {
        std::vector<engine::Node*> out;
        for (engine::Node* node : showingOfClass(front, gameClass))
            if (const T* typed = dynamic_cast<const T*>(node); typed && wanted(*typed)) out.push_back(node);
        return out;
    };
}

// The showing pictures (or buttons) whose path starts with `prefix`.
Find picture(const char* prefix) {
    return [prefix](engine::Node* front) { return showingPicture(front, prefix); };
}

// Only the one drawn last: the newest of a scene's speech cards.
Find newest(const char* prefix) {
    return [prefix](engine::Node* front) {
        std::vector<engine::Node*> all = showingPicture(front, prefix);
        if (all.size() > 1) all.erase(all.begin(), all.end() - 1);
        return all;
    };
}

// The on-screen back button (a main game's asks whether to give up).
Find backButton() { return picture("img/btn/bt_back.png"); }

// The whole screen: the scene's own layer.
Find anywhere() {
    return [](engine::Node* front) { return std::vector<engine::Node*>{front}; };
}

bool burning(const game_1_window& w) { return w.getState() == game_1_window::Burning; }
bool unanswered(const game_2_item& balloon) { return balloon.locked == 0; }
// The balloon whose picture answers the question on the board.
bool rightAnswer(engine::Node* node) {
    const auto* balloon = dynamic_cast<const game_2_item*>(node);
    const game_2_main* quiz = game_2_main::sharedgame_2_main();
    return balloon && quiz && balloon->answerNo == quiz->questionOrder[static_cast<size_t>(quiz->currentIdx)];
}
bool hidden(const kids_sp& kid) { return kid.isFound == 0; }
bool empty1(const puzzle_1_part& slot) { return slot.isFilled == 0; }
bool empty2(const puzzle_2_part& slot) { return slot.isFilled == 0; }
// A tray picture scrolled out of the tray's window is not there to take.
bool inTray(const puzzle_1_item& item) {
    const puzzle_1_main* board = puzzle_1_main::sharedpuzzle_1_main();
    return board && board->trayWindow().containsPoint(centreOf(&item));
}
bool any2(const puzzle_2_item&) { return true; }

template <typename Piece, typename Slot>
bool sameNumber(engine::Node* dragged, engine::Node* onto) {
    const auto* piece = dynamic_cast<const Piece*>(dragged);
    const auto* slot = dynamic_cast<const Slot*>(onto);
    if (!piece || !slot) return false;
    // Puzzle 2's two wheels are pieces 11 and 12 and fit either wheel slot (11).
    const int number = std::is_same_v<Piece, puzzle_2_item> && piece->pieceNumber == 12 ? 11 : piece->pieceNumber;
    return slot->slotType == number;
}

using R = Reach;

// What a child plays on each screen and popup: the things that answer there,
// and how often a child goes for each (the weights).
const std::vector<std::pair<const char*, std::vector<Lure>>> kLures = {
    // The station: the hall swiped, the doors, the engines (the puzzle
    // popups), the TV while the alarm rings (the emergency call), the valve,
    // and the firemen watched a while (until the alarm, say). With both
    // hands: the pole fireman onto the pole, the water onto the engines,
    // the firemen anywhere, a second finger on them on the way.
    {"f1_main",
     {{R::Swipe, picture("img/f1/fire_f1_bg_0"), 8}, {R::Tap, ofClass("door"), 2}, {R::Tap, ofClass("car"), 1},
      {R::Tap, ofClass("tv"), 4}, {R::Rub, ofClass("water_btn"), 1}, {R::Watch, anywhere(), 1, 3600},
      {R::DragWithTwo, ofClass("f1_poleman"), 1, 0, picture("img/f1/fire_f1_obj_pole.png")},
      {R::DragWithTwo, ofClass("water"), 1, 0, ofClass("car")},
      {R::DragWithTwo, ofClass("fireman_1"), 1, 0, anywhere()},
      {R::DragWithTwo, ofClass("fireman_3"), 1, 0, anywhere()}}},
    {"popup_puzzle", {{R::Tap, picture("img/f1/pop_00_bt.png"), 1}, {R::Tap, picture("img/f1/pop_bt_x.png"), 1}}},
    {"popup_emer", {{R::Tap, picture("img/f1/pop_03_bt_01_"), 3}, {R::Tap, picture("img/f1/pop_03_bt_02_"), 1}}},
    // The basement: the map (the mission chooser), the telephone and the computer, the door up.
    {"b1_main",
     {{R::Swipe, picture("img/b1/fire_b1_bg"), 1}, {R::Tap, ofClass("map_sp"), 3}, {R::Tap, ofClass("b1_dummy"), 1},
      {R::Tap, ofClass("door"), 1}}},
    // The chooser's three missions and its start button, and its close button.
    {"popup_mission", {{R::Tap, picture("img/b1/pop_04_bt_0"), 4}, {R::Tap, picture("img/f1/pop_bt_x.png"), 1}}},
    // The upper floor: the trophies, the sandwich door, the TV while the
    // alarm rings, the fireman put on the pole (the way down), with one
    // hand or both, and the strong fireman carried with both.
    {"f2_main",
     {{R::Swipe, picture("img/f2/fire_f2_bg_0"), 2}, {R::Tap, picture("img/f2/fire_f2_trophy_0"), 2},
      {R::Tap, ofClass("f2_door"), 2}, {R::Tap, ofClass("tv"), 4},
      {R::Drag, ofClass("fireman_pole"), 1, 0, picture("img/f2/fire_f2_obj_pole.png")},
      {R::DragWithTwo, ofClass("fireman_pole"), 1, 0, picture("img/f2/fire_f2_obj_pole.png")},
      {R::DragWithTwo, ofClass("fireman_3"), 1, 0, anywhere()}}},
    {"popup_mission_f2", {{R::Tap, picture("img/f1/pop_bt_x.png"), 1}}},
    // The garage door, then the truck; the truck on the road.
    {"game_op_1", {{R::Tap, ofClass("game_op_door"), 2}, {R::Tap, ofClass("game_op_car"), 3}}},
    {"game_op_2", {{R::Tap, ofClass("game_op_car2"), 1}}},
    // Mission 1: the intro's tap once the fireman has arrived, the newest
    // speech card, a burning window held until it goes out. In the main
    // games, once in hundreds the back button: the give-up question, mostly
    // answered No.
    {"game_1_intro", {{R::Tap, anywhere(), 1}}},
    {"game_1_talk", {{R::Tap, newest("img/game1/game01_obj_0"), 1}}},
    {"game_1_main",
     {{R::Hold, ofClass<game_1_window>("game_1_window", burning), 200, 200}, {R::Watch, anywhere(), 100, 300},
      {R::Tap, backButton(), 1}}},
    // Mission 2: a balloon of the quiz; the word card, and a tap off it
    // (the next question).
    {"game_2_intro", {{R::Tap, anywhere(), 1}}},
    {"game_2_talk", {{R::Tap, newest("img/game2/game01_obj_0"), 1}}},
    {"game_2_main",
     {{R::Tap, ofClass<game_2_item>("game_2_item", unanswered), 200, 0, nullptr, nullptr, rightAnswer},
      {R::Watch, anywhere(), 70, 120}, {R::Tap, backButton(), 1}}},
    {"popup_card", {{R::Tap, picture("img/game2/g2_card_"), 1}, {R::TapOff, picture("img/game2/g2_card_"), 3}}},
    // Mission 3: the door, a child rubbed out of hiding, an arrow held to
    // walk the hallway, a room's door, the things that rattle.
    {"game_3_intro", {{R::Tap, anywhere(), 1}}},
    {"game_3_talk", {{R::Tap, newest("img/game3/game03_obj_0"), 1}}},
    {"game_3_dooropen", {{R::Tap, picture("img/btn/touch.png"), 1}}},
    {"game_3_start", {{R::Rub, ofClass("kids_sp"), 1}}},
    {"game_3_main",
     {{R::Rub, ofClass<kids_sp>("kids_sp", hidden), 400},
      {R::Hold, picture("img/game3/game03_obj_key"), 300, 240},
      {R::Tap, picture("img/btn/touch.png"), 200},
      {R::Rub, ofClass("game_3_sink"), 100},
      {R::Rub, ofClass("game_3_window"), 100},
      {R::Rub, ofClass("game_3_cat"), 100},
      {R::Tap, backButton(), 1}}},
    // A child taken up by a game mostly plays on.
    {"popup_giveup",
     {{R::Tap, picture("img/game_popup/fire_quit_no_"), 6}, {R::Tap, picture("img/game_popup/fire_quit_yes_"), 1}}},
    // The puzzles: the car of the intro; a tray picture dragged onto a
    // silhouette (mostly one of its shape), the tray swiped.
    {"puzzle_1_intro", {{R::Tap, ofClass("puzzle_car"), 1}}},
    {"puzzle_1_main",
     {{R::Drag, ofClass<puzzle_1_item>("puzzle_1_item", inTray), 4, 0,
       ofClass<puzzle_1_part>("puzzle_1_part", empty1), sameNumber<puzzle_1_item, puzzle_1_part>},
      {R::Swipe, picture("img/puzzle_1/puzzle1_menu_bg.png"), 1}}},
    {"puzzle_2_main",
     {{R::Drag, ofClass<puzzle_2_item>("puzzle_2_item", any2), 1, 0,
       ofClass<puzzle_2_part>("puzzle_2_part", empty2), sameNumber<puzzle_2_item, puzzle_2_part>}}},
};

// --- ways back ----------------------------------------------------------------------

using W = Way;

// Screens whose way back is not the default one (the back key, then the
// back button, then a touch).
const std::vector<std::pair<const char*, std::vector<Way>>> kScreens = {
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
    {"popup_message", PopupWay::Button, "img/popup/popup_bt_no01_"},
    // Yes gives the mission up: No.
    {"popup_giveup", PopupWay::Button, "img/game_popup/fire_quit_no_"},
    // Any tap closes it.
    {"popup_archive", PopupWay::Tap},
    // OK sets off on the mission: Cancel.
    {"popup_emer", PopupWay::Button, "img/f1/pop_03_bt_02_"},
    // Their start buttons lead on: the close button.
    {"popup_puzzle", PopupWay::Button, "img/f1/pop_bt_x.png"},
    {"popup_mission", PopupWay::Button, "img/f1/pop_bt_x.png"},
    {"popup_mission_f2", PopupWay::Button, "img/f1/pop_bt_x.png"},
    // A tap on the word card says the word; one beside it closes it, once
    // it has come down.
    {"popup_card", PopupWay::TapOff, "img/game2/g2_card_"},
    // The promotions' other buttons and taps open the store (the host): the close button.
    {"shop_detail", PopupWay::Button, "img/shop/bt_popup_end.png"},
    {"dabble_detail", PopupWay::Button, "img/moreapps/x.png"},
};

// --- the road -----------------------------------------------------------------------

// The mission a player chose (on the emergency call or the chooser) before
// setting off for one of its scenes.
template <typename T>
RoadStop onMission(const char* scene, int mission) {
    return {scene, [mission](std::mt19937&) {
                Management::sharedManagement()->missionNo = mission;
                changeScene<T>();
            }};
}

template <typename T>
RoadStop plain(const char* scene) {
    return {scene, [](std::mt19937&) { changeScene<T>(); }};
}

const std::vector<RoadStop> kRoad = {
    plain<b1_main>("b1_main"),
    plain<f2_main>("f2_main"),
    // The garage and the road, on the way to each mission.
    onMission<game_op_1>("game_op_1", 1),
    onMission<game_op_1>("game_op_1", 2),
    onMission<game_op_1>("game_op_1", 3),
    onMission<game_op_2>("game_op_2", 1),
    onMission<game_op_2>("game_op_2", 2),
    onMission<game_op_2>("game_op_2", 3),
    onMission<game_1_intro>("game_1_intro", 1),
    onMission<game_1_talk>("game_1_talk", 1),
    onMission<game_1_main>("game_1_main", 1),
    onMission<game_2_intro>("game_2_intro", 2),
    onMission<game_2_talk>("game_2_talk", 2),
    onMission<game_2_main>("game_2_main", 2),
    onMission<game_3_intro>("game_3_intro", 3),
    onMission<game_3_talk>("game_3_talk", 3),
    onMission<game_3_dooropen>("game_3_dooropen", 3),
    onMission<game_3_start>("game_3_start", 3),
    onMission<game_3_main>("game_3_main", 3),
    plain<puzzle_1_intro>("puzzle_1_intro"),
    plain<puzzle_1_main>("puzzle_1_main"),
    plain<puzzle_2_main>("puzzle_2_main"),
};

// Every scene and popup beyond the title, by play. Not named: the title
// and what leads to it (logo, intro, LoadingScene) and its quit question,
// which every probe meets anyway; and the popups nothing in the game opens
// yet (popup_pause, popup_info, popup_alert, popup_auto, popup_loading,
// popup_applink, and the parents area's popup_apps, popup_gate and
// popup_guesture). The award popup comes mostly to returning players, whose
// counters can stand one short of an award: from a fresh store an award
// takes at least three puzzle endings, or five taps on the fireman at the
// ground floor's telephone, in one launch.
const std::vector<const char*> kMustReach = {
    "f1_main", "popup_emer", "popup_puzzle", "b1_main", "popup_mission", "f2_main", "popup_mission_f2",
    "game_op_1", "game_op_2",
    "game_1_intro", "game_1_talk", "game_1_main", "game_1_ending",
    "game_2_intro", "game_2_talk", "game_2_main", "popup_card", "game_2_ending",
    "game_3_intro", "game_3_talk", "game_3_dooropen", "game_3_start", "game_3_main", "game_3_ending",
    "puzzle_1_intro", "puzzle_1_main", "puzzle_1_ending", "puzzle_2_main", "puzzle_2_ending",
    "popup_giveup", "popup_archive",
    // The promotions, on the title and the ground floor.
    "shop_detail", "dabble_detail",
};

}  // namespace

const std::vector<Lure>* luresOf(const std::string& screenOrPopup) {
    for (const auto& [name, lures] : kLures)
        if (screenOrPopup == name) return &lures;
    return nullptr;
}

const std::vector<Way>& waysOff(const std::string& screen) {
    for (const auto& [name, ways] : kScreens)
        if (screen == name) return ways;
    return kDefault;
}

const PopupWay* wayToClose(const std::string& popup) {
    for (const PopupWay& row : kPopups)
        if (popup == row.popup) return &row;
    return nullptr;
}

const std::vector<RoadStop>& road() { return kRoad; }

void storeOfReturningPlayer(std::mt19937& random) {
    auto between = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int n = 1; n <= 7; ++n) {
        const std::string key = engine::format("mission_%d", n);
        const int award = trophyAwardCount(key);
        const int count = between(0, 2) == 0 ? award - 1 : between(0, award + 5);
        engine::Settings::get().setInt(key, count);
    }
    engine::Settings::get().flush();
}

const std::vector<const char*>& mustReach() { return kMustReach; }

}  // namespace monkey
