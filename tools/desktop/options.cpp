/*
 * Turns the command line into an Options and works out where settings are stored by default.
 * parseOptions walks the arguments once, left to right, writing straight into the caller's struct,
 * so a repeated option keeps its last value. The first bad argument stops the walk with a message
 * in `problem`, and whatever was written before it stays in the struct.
 */
#include "options.h"

#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdlib>

namespace desktop {

const char* const kUsage =
    "usage: hosehall [--assets DIR] [--store FILE] [--lang CODE] [--size WxH] [--fullscreen] [--shot SECONDS FILE]"
    " [--verbose]\n"
    "  --assets DIR         the game's asset folder (default: the build's placeholder pack)\n"
    "  --store FILE         the stored settings (default: mivos-hosehall/settings.xml in $XDG_DATA_HOME"
    " or ~/.local/share)\n"
    "  --lang CODE          the device language, such as en, ko or zh (default: from the locale)\n"
    "  --size WxH           the window size (default: 1024x768)\n"
    "  --fullscreen         fill the screen\n"
    "  --shot SECONDS FILE  save a screenshot SECONDS into the game and end (status 1 when it cannot be written)\n"
    "  --verbose            print the game's log and the host's calls, not only what to act on\n"
    "  --help               print this text\n"
    "Mouse and touch are the fingers; Escape and Backspace are the back key; F12 saves a screenshot.\n";

namespace {

bool parseSize(const std::string& text, int& w, int& h) {
    char tail = 0;
    // The trailing %c catches leftovers: "1024x768" converts two fields and passes, "1024x768p"
    // converts three and "1024" one, so both fail. w and h may already be overwritten when this
    // returns false.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2) return false;
    return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

bool plausibleLanguage(const std::string& code) {
    if (code.empty() || code.size() > 16) return false;
    // The cast matters because isalpha is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char c : code)
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

}  // namespace

bool parseOptions(int argc, char** argv, Options& out, std::string& problem) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument whatever it looks like, so "--store --verbose" names a file
        // "--verbose". Moving i here keeps the loop from reading the value as an option.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still makes the call
            // fail.
            out.help = true;
        } else if (arg == "--assets") {
            if (!value(out.assets) || out.assets.empty()) return problem = "--assets needs a folder", false;
        } else if (arg == "--store") {
            if (!value(out.store) || out.store.empty()) return problem = "--store needs a file", false;
        } else if (arg == "--lang") {
            if (!value(out.lang) || !plausibleLanguage(out.lang))
                return problem = "--lang needs a language code such as en, ko or zh", false;
        } else if (arg == "--size") {
            if (!value(v) || !parseSize(v, out.width, out.height))
                return problem = "--size needs WxH, such as 1024x768", false;
        } else if (arg == "--fullscreen") {
            out.fullscreen = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--shot") {
            char* end = nullptr;
            if (!value(v)) return problem = "--shot needs SECONDS FILE", false;
            // strtod leaves end at the first character it did not use: "3s" stops at the s and is
            // refused. An empty string would also leave end on the terminator, hence the separate
            // empty check.
            out.shotAfter = std::strtod(v.c_str(), &end);
            // A day at most: the frame count must fit, and NaN is no time.
            bool seconds = !v.empty() && *end == '\0' && std::isfinite(out.shotAfter) && out.shotAfter >= 0 &&
                           out.shotAfter <= 86400;
            // The file is taken only once the seconds pass; this second value() call moves i past
            // it.
            if (!seconds || !value(out.shotFile) || out.shotFile.empty())
                return problem = "--shot needs SECONDS FILE", false;
        } else {
            return problem = "unknown option " + arg, false;
        }
    }
    return true;
}

std::string defaultStoreFile() {
    // An unset, empty or relative XDG_DATA_HOME falls through to HOME, which must be absolute too.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rule: only an absolute path counts.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/mivos-hosehall/settings.xml";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/mivos-hosehall/settings.xml";
    return "";
}

}  // namespace desktop
