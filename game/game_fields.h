#pragma once
// The game-wide fields, for the headless runner's `game` command.
#include <string>
#include <utility>
#include <vector>

// FIELD VALUE pairs of Management, in the fields' own order.
std::vector<std::pair<std::string, std::string>> gameFields();
