#pragma once
// The liveness probe: after a run of random events, the game must still
// answer a player. It lets every finger go, closes what is open, finds its
// way back to the title (screens.h), and checks that the quit question,
// the parents area and the door answer there, and that the ground floor's
// back key leads back.
#include <string>
#include <vector>

namespace engine {
class HeadlessSession;
}  // namespace engine

namespace monkey {

class Player;

struct ProbeResult {
    std::string failure;     // empty when the game answered as it should
    std::string unfinished;  // the stand-in screen the probe stopped on, if any
    // The screens it left and the popups it closed, in order: the ways back
    // it has tried.
    std::vector<std::string> left;
};

ProbeResult probe(engine::HeadlessSession& session, Player& player);

// From a fresh launch: waits for the title and goes through its door, as a
// player would, to the ground floor. Empty, or why it could not.
std::string toGroundFloor(engine::HeadlessSession& session);

}  // namespace monkey
