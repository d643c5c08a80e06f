#pragma once
// The options that shape a headless run of the game (assets, store,
// language, time, host methods, window size, seed): the runner's, and the
// benchmark's, which takes the same.
#include <string>
#include <vector>

#include "engine/platform/headless_session.h"

namespace runner {

enum class OptionRead { Taken, NotOurs, Bad };

// One line an option, with its meaning and default, for a --help text.
extern const char* const kSessionOptionsHelp;

// Reads the option at args[i], moving i past its value. Bad: `problem` says
// what is wrong with it.
OptionRead readSessionOption(const std::vector<std::string>& args, size_t& i, engine::HeadlessOptions& options,
                             std::string& problem);

}  // namespace runner
