#pragma once
// The desktop program's command line.
#include <string>

namespace desktop {

struct Options {
    std::string assets;        // empty: the build's placeholder pack
    std::string store;         // empty: the user's data folder
    std::string lang;          // empty: the environment's locale
    int width = 1024;
    int height = 768;
    bool fullscreen = false;
    // A development aid: save a screenshot this many seconds in, then end.
    double shotAfter = -1;
    std::string shotFile;
    // The game's log and the host's calls too, not only the warnings.
    bool verbose = false;
    bool help = false;
};

// False with `problem` set when the line cannot be used.
bool parseOptions(int argc, char** argv, Options& out, std::string& problem);
extern const char* const kUsage;

// $XDG_DATA_HOME/mivos-hosehall/settings.xml, else
// ~/.local/share/mivos-hosehall/settings.xml; "" when neither is known.
std::string defaultStoreFile();

}  // namespace desktop
