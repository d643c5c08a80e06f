#pragma once
// The game-wide fields, for the headless runner's `game` command.
#include <string>
#include <utility>
#include <vector>

// FIELD VALUE pairs, in the fields' own order; empty before the game has any.
std::vector<std::pair<std::string, std::string>> gameFields();
