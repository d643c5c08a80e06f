#pragma once
// Carries out one parsed script command on a headless session: what the
// runner does with each line, shared by the benchmark, which plays scenes
// through the same scripts.
#include <string>

#include "script.h"

namespace engine {
class HeadlessSession;
}

namespace runner {

// Relative `shot` files go into `shotsDir` (when given). Returns false for
// `quit`: the script stops there.
bool playCommand(engine::HeadlessSession& session, const Command& c, const std::string& shotsDir);

}  // namespace runner
