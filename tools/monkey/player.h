#pragma once
// The monkey's hands: one random thing a player (or the phone) does at a
// time, from a seeded generator, so a run repeats exactly.
#include <map>
#include <random>

#include "engine/base/geometry.h"

namespace engine {
class HeadlessSession;
}  // namespace engine

namespace monkey {

class Player {
public:
    Player(engine::HeadlessSession& session, std::mt19937& random, engine::Size visible)
        : session_(session), random_(random), visible_(visible) {}

    // One event, and the frames it takes. Returns how many events it was
    // (a drag or a pause counts its parts).
    int act();
    // Lifts every finger still down. (The app is never left away: a pause
    // comes back within its event.)
    void letGo();

private:
    engine::Vec2 anywhere();
    // Where a finger goes down: `p`, or now and then elsewhere when `p`
    // would end the game (a launch that quits at once covers little).
    engine::Vec2 downAt(engine::Vec2 p);
    // The middle of something on the screen, a little off; anywhere when
    // nothing shows.
    engine::Vec2 aim();
    int pick(std::initializer_list<int> weights);
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    // From one frame to a minute, mostly short.
    int someFrames();
    void drag();
    void movieEvent();

    engine::HeadlessSession& session_;
    std::mt19937& random_;
    engine::Size visible_;
    std::map<int, engine::Vec2> fingers_;  // ids down, and where
    bool swipeLeft_ = true;
};

}  // namespace monkey
