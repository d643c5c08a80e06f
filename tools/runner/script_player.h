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

enum class Played {
    Next,    // go on with the next line
    Quit,    // `quit`: the script stops there
    Failed,  // the command could not do its work (a screenshot not written)
};

// Relative `shot` files go into `shotsDir` (when given). Failed: `failure`
// says what went wrong, naming the file.
Played playCommand(engine::HeadlessSession& session, const Command& c, const std::string& shotsDir,
                   std::string& failure);

}  // namespace runner
