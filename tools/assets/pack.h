#pragma once
// Makes the files of one manifest entry inside the pack folder.
#include <string>
#include <vector>

#include "manifest.h"

namespace placeholders {

// The files an entry makes, relative to the pack (empty for sound and video).
std::vector<std::string> outputsOf(const Entry& e);
// Writes them under `packDir`; false with `error` set when it cannot.
bool make(const Entry& e, const std::string& packDir, std::string& error);

// The role an entry's colour comes from: its role= option, else a guess
// from the path ("btn" a button, "_bg" a background, ...).
std::string roleOf(const Entry& e);

}  // namespace placeholders
