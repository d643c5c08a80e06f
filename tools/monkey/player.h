#pragma once
// The monkey's hands: one random thing a player (or the phone) does at a
// time, from a seeded generator, so a run repeats exactly.
#include <map>
#include <string>
#include <random>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class HeadlessSession;
}  // namespace engine

namespace monkey {

// How a launch's child plays: some press keys and the back button all the
// time, others are taken up by what the screens offer.
struct Temper {
    const char* name;
    // How often, where a screen offers something a child plays (its lures,
    // screens.h), the player goes for it rather than anything at all.
    double lureShare;
    // The weight of each key among the random events (the others weigh 40
    // to 1200): any key leaves a mission.
    int keyWeight;
    // How likely a random finger that would land on the back button stays
    // there (else it goes down elsewhere).
    double backButton;
};

// Restless, playful and absorbed.
inline constexpr Temper kTempers[] = {
    {"restless", 0.2, 20, 1},
    {"playful", 0.45, 4, 0.05},
    {"absorbed", 0.7, 1, 0.01},
};

class Player {
public:
    Player(engine::HeadlessSession& session, std::mt19937& random, engine::Size visible, Temper temper)
        : session_(session), random_(random), visible_(visible), temper_(temper) {}

    // One event, and the frames it takes. Returns how many events it was
    // (a drag or a pause counts its parts).
    int act();
    // Lifts every finger still down. (The app is never left away: a pause
    // comes back within its event.)
    void letGo();
    // What it did last, in words (for --verbose).
    const char* did() const { return did_; }

private:
    engine::Vec2 anywhere();
    // Where a lure's finger goes down: `p`, or now and then elsewhere when
    // `p` would end the game (a launch that quits at once covers little).
    engine::Vec2 sparing(engine::Vec2 p);
    // Where a random finger goes down: as sparing, and elsewhere when `p`
    // would press the back button that a child taken up by a game leaves
    // be (its temper).
    engine::Vec2 downAt(engine::Vec2 p);
    // The middle of something on the screen, a little off; anywhere when
    // nothing shows.
    engine::Vec2 aim();
    int pick(std::initializer_list<int> weights) { return pick(std::vector<int>(weights)); }
    int pick(const std::vector<int>& weights);
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    // From one frame to a minute, mostly short.
    int someFrames();
    void drag();
    // Down at `from`, `steps` moves a frame apart to `to`, and up there.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps, int id);
    // The same, while finger id + 1 lands on what finger id carries, wanders
    // (now and then to `to` too) and lifts or is taken away; now and then
    // finger id is taken away at the end instead of lifting.
    void dragWithTwo(engine::Vec2 from, engine::Vec2 to, int id);
    // Where a sideways swipe from `from` ends: mostly on in the direction
    // of the last one, so the far ends of a wide floor are reached too.
    engine::Vec2 sideways(engine::Vec2 from);
    void movieEvent();
    // Plays one of the lures the front screen or popup offers now; 0 when
    // it offers none, else the events it took.
    int lure();
    // A point in `box` (on the screen), mostly near its middle.
    engine::Vec2 near(engine::Rect box);

    engine::HeadlessSession& session_;
    std::mt19937& random_;
    engine::Size visible_;
    Temper temper_;
    std::map<int, engine::Vec2> fingers_;  // ids down, and where
    bool swipeLeft_ = true;
    bool sweepLeft_ = true;  // a Swipe lure's way: on until an end stops it
    const char* did_ = "";
};

}  // namespace monkey
