#include "game_fields.h"

std::vector<std::pair<std::string, std::string>> gameFields() { return {}; }
