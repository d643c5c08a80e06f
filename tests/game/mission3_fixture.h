#pragma once
// Mission 3's scenes opened through the real loader, with what a child does
// in the dark house: rubbing, holding an arrow, and reading what the
// darkness veil lets through.
//
//   class MyTest : public Mission3Fixture {};
//   TEST_F(MyTest, Something) {
//       openHallway();                      // through the loader, its fade over
//       holdArrow(kRight, 30);              // 30 frames of walking
//       rub(onScreen(find("game_3_cat")), 15);
//   }
#include "mission_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/render_texture.h"
#include "mission3/game_3_main.h"

class Mission3Fixture : public MissionFixture {
protected:
    static constexpr float W = 1024, H = 768;
    // Where a finger holds an arrow.
    static inline const engine::Vec2 kLeft{50, H / 2}, kRight{W - 50, H / 2};

    static game_3_main* hallway() { return game_3_main::sharedgame_3_main(); }
    void openHallway() {
        openScene<game_3_main>();
        clearTrace();
    }
    // The strip is four 2200-point panels.
    static constexpr float kStrip = 8800;
    static constexpr float kRightEnd = W - kStrip;  // the offset that shows the last panel's right edge
    // Walks (with the arrows) until strip x `x` is as near the screen's
    // centre as the strip's ends allow.
    void walkTo(float x) {
        const float target = std::clamp(W / 2 - x, kRightEnd, 0.0f);
        const int n = static_cast<int>(std::abs(target - scrolled()) / 10 + 0.5f);
        if (n > 0) holdArrow(target < scrolled() ? kRight : kLeft, n);
    }
    // Where a node of the strip or a room stands on the screen now.
    static engine::Vec2 onScreen(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // The strip's content offset, x.
    static float scrolled() { return hallway()->scrollView->getContentOffset().x; }

    // One touch: down at `at`, `moves` moves around it (one a frame,
    // 2 points to either side), up.
    void rub(engine::Vec2 at, int moves, int id = 0) {
        down(at.x, at.y, id);
        frames(1);
        rubMoves(at, moves, id);
        up(at.x, at.y, id);
        frames(1);
    }
    void rubMoves(engine::Vec2 at, int moves, int id = 0) {
        for (int i = 0; i < moves; ++i) {
            move(at.x + (i % 2 ? -2.0f : 2.0f), at.y, id);
            frames(1);
        }
    }
    // A finger held on an arrow for `n` frames, then lifted.
    void holdArrow(engine::Vec2 arrow, int n, int id = 9) {
        down(arrow.x, arrow.y, id);
        frames(n);
        up(arrow.x, arrow.y, id);
        frames(1);
    }

    // What the veil's last pass drew: "img/dummy/fire.png@512,384", or "-".
    static std::string veilDrew() {
        auto* veil = dynamic_cast<engine::RenderTexture*>(find("RenderTexture"));
        if (!veil) return "no veil";
        std::string out;
        for (const engine::RenderTexture::Drawn& d : veil->lastPassDrawn())
            out += (out.empty() ? "" : ";") + d.picture + "@" + std::to_string(static_cast<int>(d.at.x)) + "," +
                   std::to_string(static_cast<int>(d.at.y));
        return out.empty() ? "-" : out;
    }
    // The nth node of a class under `root`, depth-first in drawing order.
    static engine::Node* findIn(engine::Node* root, const std::string& className, int nth = 0) {
        engine::Node* found = nullptr;
        if (root)
            root->visitInDrawOrder(
                [&](engine::Node* n) {
                    if (!found && engine::nodeClassName(n) == className && nth-- == 0) found = n;
                },
                false);
        return found;
    }
    // Answers the give-up question once its board has dropped in.
    void answerGiveUp(bool yes) {
        wait(0.85);
        engine::Node* button = findIn(find("popup_giveup"), "MenuItemImage", yes ? 0 : 1);
        ASSERT_NE(button, nullptr);
        tap(centreOf(button));
        frames(1);
    }

    static float veilAlpha() {
        auto* veil = dynamic_cast<engine::RenderTexture*>(find("RenderTexture"));
        return veil ? veil->getClearColor().a : -1;
    }

    // The sound effects played since the trace was last cleared, without their ids.
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const std::string& e : eventsStartingWith({"sfx "})) out.push_back(e.substr(4, e.rfind(' ') - 4));
        return out;
    }
    bool played(const std::string& path) const {
        for (const std::string& s : sounds())
            if (s == path) return true;
        return false;
    }

};
