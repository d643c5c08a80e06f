/*
 * Turns command-line arguments into fields of a HeadlessOptions, one option per call, so a caller
 * loops over its arguments and keeps its own options beside these. The index is shared with the
 * caller: it ends on the last argument used, and the caller still has to step past that. Fields
 * are written as values are read, so after Bad the options may be partly changed.
 */
#include "session_options.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>

namespace runner {

const char* const kSessionOptionsHelp =
    "  --assets DIR           the asset folder (default: the build's placeholder pack)\n"
    "  --store FILE           the stored-settings file, XML (default: a fresh store in memory, gone at exit)\n"
    "  --lang CODE            the device language the host reports (default: en)\n"
    "  --time \"YYYY-MM-DD HH:MM:SS\"  the local time at launch, advancing with the frames"
    " (default: 2016-06-01 10:00:00)\n"
    "  --without NAME[,NAME]  host methods the host lacks, such as trackEvent (default: none)\n"
    "  --size WxH             the window size in pixels (default: 1024x768)\n"
    "  --seed N               the random device's source, 0 to 4294967295 (default: 0, so runs repeat)\n";

namespace {

bool parseSize(const std::string& text, engine::Size& out) {
    int w = 0, h = 0;
    char tail;
    // The trailing %c catches leftovers: "1024x768" converts two items and passes, "1024x768p"
    // converts three and "1024" only one, so both fail. `out` is untouched on failure.
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

// Empty items are dropped: "a,,b" gives a and b, and an empty text gives an empty list.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

}  // namespace

OptionRead readSessionOption(const std::vector<std::string>& args, size_t& i, engine::HeadlessOptions& options,
                             std::string& problem) {
    const std::string& arg = args[i];
    // Moves i only when a value follows. `arg` stays bound to the option's own name after that.
    auto value = [&](std::string& out) {
        if (i + 1 >= args.size()) return false;
        out = args[++i];
        return true;
    };
    auto bad = [&](const char* why) {
        problem = why;
        return OptionRead::Bad;
    };
    std::string v;
    if (arg == "--assets") {
        if (!value(options.assets)) return bad("--assets needs a folder");
    } else if (arg == "--store") {
        if (!value(options.storeFile)) return bad("--store needs a file");
    } else if (arg == "--lang") {
        if (!value(options.lang) || options.lang.empty()) return bad("--lang needs a language code");
    } else if (arg == "--time") {
        // `when` only serves the check; the options keep the text itself.
        std::tm when{};
        if (!value(options.time) || !engine::parseLocalTime(options.time, when))
            return bad("--time needs a date and time \"YYYY-MM-DD HH:MM:SS\"");
    } else if (arg == "--without") {
        if (!value(v)) return bad("--without needs method names");
        // Appends, so repeated --without options add up, whereas for the others the last one wins.
        for (auto& name : splitCommas(v)) options.without.push_back(name);
    } else if (arg == "--size") {
        if (!value(v) || !parseSize(v, options.windowSize)) return bad("--size needs WxH, such as 1024x768");
    } else if (arg == "--seed") {
        char* end = nullptr;
        if (!value(v)) return bad("--seed needs a number");
        // strtoull reports overflow through errno but never clears it, so an older error would
        // otherwise reject a good seed.
        errno = 0;
        unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
        // An empty text would parse as 0 with `end` at the terminator, and strtoull accepts a
        // minus sign and wraps the result, so both are tested apart. "12x" fails because `end`
        // stops at the x.
        if (v.empty() || v[0] == '-' || *end != '\0' || errno != 0 || seed > UINT_MAX)
            return bad("--seed needs a whole number from 0 to 4294967295");
        options.seed = static_cast<unsigned>(seed);
    } else {
        // Neither i nor `problem` has changed here, so the caller can try the same argument
        // itself.
        return OptionRead::NotOurs;
    }
    return OptionRead::Taken;
}

}  // namespace runner
