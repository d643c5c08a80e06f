#pragma once
// The liveness probe: after a run of random events, the game must still
// answer a player. It lets every finger go, closes what is open, finds its
// way back to the title (ways_back.h), and checks that the quit question,
// the parents area and the door answer there, and that the ground floor's
// back key leads back.
#include <string>

namespace engine {
class HeadlessSession;
}  // namespace engine

namespace monkey {

class Player;

struct ProbeResult {
    std::string failure;     // empty when the game answered as it should
    std::string unfinished;  // the stand-in screen the probe stopped on, if any
};

ProbeResult probe(engine::HeadlessSession& session, Player& player);

}  // namespace monkey
