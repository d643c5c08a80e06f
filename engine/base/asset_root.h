#pragma once
// Where the game's relative asset paths ("img/btn/bt_back.png") are found.
#include <string>

namespace engine {

// The folder relative asset paths resolve against; empty means the current
// working folder.
const std::string& assetRoot();
void setAssetRoot(const std::string& dir);

// The file to open for an asset path: an absolute path stays as it is, a
// relative one is joined to the asset root.
std::string assetPath(const std::string& relative);

// The folder part of an asset path, with its trailing slash ("img/f1/" for
// "img/f1/f1_door.plist"; "" for a bare file name).
std::string assetFolder(const std::string& path);

// Reads a whole asset file, refusing anything larger than maxBytes.
// Returns false (and says why in `error`) when it cannot.
bool readAssetFile(const std::string& path, std::string& out, std::string& error,
                   size_t maxBytes = 64u << 20);

}  // namespace engine
