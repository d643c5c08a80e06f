#pragma once
// The placeholder manifest: one asset the game names per entry, in files
// assets/manifest/*.txt (docs/assets.md describes the lines).
#include <map>
#include <string>
#include <vector>

namespace placeholders {

// The widest screen the game supports, 19.5:9: the height is always 768
// points and the width follows the screen. A picture marked `screen` (one
// that fills the screen from its centre) must be at least this large.
constexpr int kWidestScreenWidth = 1664;
constexpr int kScreenHeight = 768;

struct Entry {
    std::string kind;    // png, sheet, particle, movie, font, sound, video
    std::string path;    // the asset path, ranges expanded
    int width = 0;       // png and sheet frames; movie stage
    int height = 0;
    std::vector<std::string> frames;            // sheet frame names; movie shorthand items
    std::map<std::string, std::string> options; // key=value words; flags have ""
    std::string block;   // a movie's indented lines, as written
    std::string where;   // "common.txt:12", for messages
    std::string source;  // the line (and block) as written: what the output depends on
};

struct Manifest {
    std::vector<Entry> entries;
    std::vector<std::string> warnings;  // "file:line: what is wrong"
};

// Reads every .txt in `folder`, in name order. Bad lines are skipped with a
// warning; a path named twice keeps its first entry (a warning when the two
// differ).
Manifest readManifest(const std::string& folder);
// The same for one text (tests, and each file).
void parseManifest(const std::string& text, const std::string& fileName, Manifest& into);

// "a_{1..3}.png" -> a_1.png a_2.png a_3.png; "{01..10}" keeps the width.
// One range at most; text without one is returned as it is.
std::vector<std::string> expandRange(const std::string& text, std::string& error);

// A relative path inside the pack: no leading '/', no "..", no empty part.
bool safeRelativePath(const std::string& path);

}  // namespace placeholders
