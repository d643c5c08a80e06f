#include "probe.h"

#include <algorithm>

#include "engine/base/ref.h"
#include "engine/platform/headless_session.h"
#include "engine/scene/director.h"
#include "engine/ui/menu_item.h"
#include "player.h"
#include "shell/index_page.h"
#include "shell/index_xmas.h"
#include "stage.h"
#include "screens.h"

namespace monkey {

namespace {

bool onTitle(const std::string& s) { return s == "index_page" || s == "index_xmas"; }

// The parents area is down on the live title.
bool titleBusy() {
    if (index_page* plain = index_page::sharedindex_page()) return plain->isBusy;
    if (index_xmas* xmas = index_xmas::sharedindex_xmas()) return xmas->isBusy;
    return false;
}

void tapAt(engine::HeadlessSession& s, engine::Vec2 p) {
    s.tap(p.x, p.y);
    s.frames(1);
}

// Waits, up to `seconds`, until the screen is one `wanted` accepts.
template <typename Wanted>
bool waitForScreen(engine::HeadlessSession& s, double seconds, Wanted wanted) {
    for (double waited = 0; waited < seconds && !s.ended(); waited += 0.25) {
        if (wanted(screen())) return true;
        s.wait(0.25);
    }
    return wanted(screen());
}

engine::Vec2 middleOfScreen() {
    engine::Size v = engine::Director::getInstance()->getVisibleSize();
    return {v.width / 2, v.height / 2};
}

// Closes the popups over the screen, topmost first, adding each to `left`.
// Empty, or the popup that would not close.
std::string closePopups(engine::HeadlessSession& s, std::vector<std::string>& left) {
    for (int tries = 0; tries < 40 && !s.ended(); ++tries) {
        std::vector<engine::Node*> open = popups();
        if (open.empty()) return "";
        engine::Node* top = open.back();
        const std::string name = gameClassOf(top);
        const size_t before = open.size();
        auto closed = [&] { return popups().size() < before || s.ended(); };
        std::vector<engine::Vec2> presses;
        if (const PopupWay* row = wayToClose(name)) {
            if (row->how == PopupWay::Tap) {
                presses.push_back(middleOfScreen());
            } else if (row->how == PopupWay::Button) {
                if (engine::MenuItemImage* button = buttonShowing(top, row->picture))
                    presses.push_back(centreOf(button));
            } else if (std::vector<engine::Node*> shown = showingPicture(top, row->picture); !shown.empty()) {
                // Off the picture, once it has come to rest: beside its lower left corner.
                const engine::RefPtr<engine::Node> picture(shown.front());  // the waits may close the popup
                for (int i = 0; i < 12 && picture->isRunning() && picture->getNumberOfRunningActions() > 0; ++i)
                    s.wait(0.25);
                if (picture->isRunning()) {
                    const engine::Rect box = boxOnScreen(picture.get());
                    presses.push_back({std::max(box.minX() - 20, 10.0f), std::max(box.minY() - 20, 10.0f)});
                }
            }
        } else {
            std::vector<engine::MenuItemImage*> buttons = buttonsIn(top);
            for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) presses.push_back(centreOf(*it));
            presses.push_back(middleOfScreen());
        }
        bool done = closed();
        for (size_t i = 0; !done && i < presses.size(); ++i) {
            tapAt(s, presses[i]);
            s.wait(1.5);
            done = closed();
        }
        if (!done) return name + " does not close (teach tools/monkey/screens.cpp how)";
        left.push_back(name);
    }
    return s.ended() ? "the game ended while its popups were closed" : "";
}

// Leaves screen after screen until the title shows, adding each to
// `result.left`. Empty, or why not; `result.unfinished` names a stand-in it
// had to stop on.
std::string backToTitle(engine::HeadlessSession& s, ProbeResult& result) {
    for (int screens = 0; screens < 20; ++screens) {
        if (std::string why = closePopups(s, result.left); !why.empty()) return why;
        const std::string here = screen();
        if (onTitle(here)) return "";
        bool left = false;
        for (Way way : waysOff(here)) {
            if (way == Way::Arrive) return "";
            if (way == Way::Unfinished) {
                result.unfinished = here;
                return "";
            }
            if (way == Way::BackKey) s.back();
            if (way == Way::BackButton) {
                engine::MenuItemImage* back =
                    buttonShowing(engine::Director::getInstance()->getRunningScene(), "img/btn/bt_back.png");
                if (!back) continue;
                tapAt(s, centreOf(back));
            }
            if (way == Way::TouchAnywhere) tapAt(s, middleOfScreen());
            if (way == Way::Wait) {
                // The splash screens and the loader move on by themselves.
                for (int i = 0; i < 20 && screen() == here && !s.ended(); ++i) s.wait(0.5);
            } else {
                s.wait(2.5);
            }
            if (s.ended()) return "the game ended on the way back from " + here;
            if ((left = screen() != here)) break;
            // The way opened a popup (a main game's back button asks to give
            // up): close it and try the next way.
            if (std::string why = closePopups(s, result.left); !why.empty()) return why;
        }
        if (left && here != "(fade)") result.left.push_back(here);
        if (!left && here != "(fade)")
            return "stuck on " + here + ": none of its ways off leads away (tools/monkey/screens.cpp)";
    }
    return "the title is not reached within 20 screens";
}

// On the title: the door leads to the ground floor. Empty, or why not.
std::string throughTheDoor(engine::HeadlessSession& s) {
    engine::Node* door = spriteShowing(screen() == "index_xmas" ? "img/xmas/fire_index_door00.png"
                                                                : "img/index/fire_index_door01.png");
    if (!door) return "the title shows no door";
    tapAt(s, centreOf(door));
    if (!waitForScreen(s, 6, [](const std::string& at) { return at == "f1_main"; }))
        return "the door leads to " + screen() + ", not the ground floor";
    return "";
}

// On the title: the quit question, the parents area and the door answer,
// and the ground floor's back key leads back.
std::string checkTitle(engine::HeadlessSession& s, std::vector<std::string>& left) {
    // The parents area, if the run left it down, goes up first.
    engine::Node* area = engine::findNodeByClass("parents");
    auto closeArea = [&] {
        if (engine::MenuItemImage* x = buttonShowing(area, "img/parents/btn_x.png")) tapAt(s, centreOf(x));
        s.wait(0.5);
    };
    if (titleBusy()) closeArea();
    if (titleBusy()) return "the parents area does not close";

    // The back key asks to quit, and Cancel leaves the title as it was.
    s.back();
    s.wait(0.5);
    std::vector<engine::Node*> open = popups();
    if (open.empty() || gameClassOf(open.back()) != "popup_message") return "the back key asks nothing on the title";
    if (std::string why = closePopups(s, left); !why.empty()) return why;
    if (!onTitle(screen())) return "cancelling the quit question left the title";

    // The parents area slides down and up again.
    engine::MenuItemImage* parents =
        buttonShowing(engine::Director::getInstance()->getRunningScene(), "img/index/fire_index_parents.png");
    if (!parents) return "the title shows no parents button";
    tapAt(s, centreOf(parents));
    s.wait(0.5);
    area = engine::findNodeByClass("parents");
    if (!titleBusy() || !area || area->getPositionY() != 0) return "the parents button does not bring the area down";
    closeArea();
    if (titleBusy() || area->getPositionY() != engine::Director::getInstance()->getVisibleSize().height)
        return "the parents area's close button does not take it up";

    // The door leads to the ground floor, whose back key leads back.
    if (std::string why = throughTheDoor(s); !why.empty()) return why;
    s.back();
    if (!waitForScreen(s, 4, onTitle)) return "the ground floor's back key leads to " + screen() + ", not the title";
    return "";
}

}  // namespace

std::string toGroundFloor(engine::HeadlessSession& s) {
    if (!waitForScreen(s, 20, onTitle)) return "the title does not come up (on " + screen() + ")";
    // The title answers its door once it has settled.
    s.wait(1);
    if (std::string why = throughTheDoor(s); !why.empty()) return why;
    // The ground floor, once its fade has ended.
    s.wait(1.5);
    return screen() == "f1_main" ? "" : "the ground floor gives way to " + screen() + " by itself";
}

ProbeResult probe(engine::HeadlessSession& s, Player& player) {
    ProbeResult result;
    player.letGo();
    s.wait(1.5);
    if (s.ended()) return result;
    // A title reached while its door is open (or its video ends) moves on
    // by itself: the checks start on one that stays.
    for (int tries = 0; tries < 4; ++tries) {
        result.failure = backToTitle(s, result);
        if (!result.failure.empty() || !result.unfinished.empty() || s.ended()) return result;
        s.wait(3);
        if (onTitle(screen())) break;
    }
    if (!onTitle(screen())) result.failure = "the title does not stay up";
    else if (!s.ended()) result.failure = checkTitle(s, result.left);
    return result;
}

}  // namespace monkey
