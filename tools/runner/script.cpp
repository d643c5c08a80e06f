/*
 * Turns script text into checked commands, so that nothing runs from a script with a bad line.
 * loadScript gathers the whole text and hands it to parseScript, which splits each line into
 * words, looks the first up in the shape table and checks the rest against that shape. The first
 * fault ends parsing with a message and an empty command list. Code that plays the commands can
 * therefore index their arguments by the shape without checking counts again.
 */
#include "script.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>

namespace runner {

namespace {

// Argument shapes: N a number, I an integer, W a word; lowercase is optional.
const std::map<std::string, std::string>& shapes() {
    // Optional letters must come last, since arguments are matched to letters by position. A new
    // command needs a row here and a branch in playCommand.
    static const std::map<std::string, std::string> table = {
        {"wait", "N"},     {"frames", "I"},    {"down", "NNi"},   {"move", "NNi"},   {"up", "NNi"},
        {"cancel", "i"},   {"tap", "NN"},      {"drag", "NNNNI"}, {"key", "I"},      {"back", ""},
        {"pause", ""},     {"resume", ""},     {"event", "WW"},   {"video", "I"},    {"tree", ""},
        {"store", ""},     {"game", ""},       {"quit", ""},      {"shot", "W"},
    };
    return table;
}

bool parseNumber(const std::string& text, bool integer, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The whole word must be used up, so "12px" fails; "nan", "inf" and an overflow such as
    // "1e999" fail as not finite. "1e3" passes as a whole number.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(out)) return false;
    return !integer || out == std::floor(out);
}

// Whole numbers become ints (ids, key codes, frame counts) and a wait
// becomes a count of frames: both must fit. Coordinates stay sensible.
bool fits(const std::string& command, char kind, double value) {
    // At 60 frames a second, 35791394 seconds still fits an int and 35791395 does not.
    if (command == "wait") return value * 60.0 <= static_cast<double>(INT_MAX);
    if (kind == 'I') return value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX);
    return std::fabs(value) <= 1e9;
}

}  // namespace

ParseResult parseScript(const std::string& text, const std::string& fileName) {
    ParseResult result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        result.error = fileName + ":" + std::to_string(lineNo) + ": " + message;
        // Commands already parsed are dropped, so an error never comes with half a script.
        result.commands.clear();
        return result;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A hash starts a comment even inside a word: "shot a#1" asks for "a".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> parts;
        for (std::string w; words >> w;) parts.push_back(w);
        if (parts.empty()) continue;

        auto shape = shapes().find(parts[0]);
        if (shape == shapes().end()) return fail("unknown command \"" + parts[0] + "\"");
        const std::string& want = shape->second;
        size_t required = 0;
        // Capitals give the least count and the shape's length the most: "NNi" takes 2 or 3
        // arguments.
        for (char c : want) required += (c >= 'A' && c <= 'Z') ? 1 : 0;
        size_t given = parts.size() - 1;
        if (given < required || given > want.size())
            return fail("\"" + parts[0] + "\" takes " +
                        (required == want.size() ? std::to_string(required)
                                                 : std::to_string(required) + " to " + std::to_string(want.size())) +
                        " argument(s), got " + std::to_string(given));

        Command cmd;
        cmd.name = parts[0];
        cmd.line = lineNo;
        for (size_t i = 0; i < given; ++i) {
            // Past the count check an optional argument is read like a required one, so 'i'
            // becomes 'I'.
            char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(want[i])));
            const std::string& arg = parts[i + 1];
            if (kind == 'W') {
                cmd.words.push_back(arg);
                continue;
            }
            double value = 0;
            if (!parseNumber(arg, kind == 'I', value))
                return fail("\"" + arg + "\" is not " + (kind == 'I' ? "a whole number" : "a number"));
            // Only these two are durations; key codes, pointer ids and coordinates may be
            // negative.
            if ((cmd.name == "wait" || cmd.name == "frames") && value < 0)
                return fail("\"" + arg + "\" must not be negative");
            if (!fits(cmd.name, kind, value)) return fail("\"" + arg + "\" is out of range");
            cmd.numbers.push_back(value);
        }
        // The shape requires all five numbers, so index 4, the step count, exists.
        if (cmd.name == "drag" && cmd.numbers[4] < 1) return fail("a drag needs at least 1 step");
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

// True means only that the text was read: a script that does not parse also returns true, with the
// reason in `out.error`, so callers must check both. `out` is left alone on false.
bool loadScript(const std::string& path, ParseResult& out, std::string& unreadable) {
    std::string text;
    if (path == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
    } else {
        // A folder opens but cannot be read: that is no script either.
        std::FILE* file = std::fopen(path.c_str(), "rb");
        bool ok = file != nullptr;
        char buf[8192];
        for (size_t n; ok && (n = std::fread(buf, 1, sizeof buf, file)) > 0;) text.append(buf, n);
        if (ok && std::ferror(file)) ok = false;
        // Taken before fclose, which may change errno.
        int err = errno;
        if (file) std::fclose(file);
        if (!ok) {
            unreadable = "cannot read " + path + ": " + std::strerror(err);
            return false;
        }
    }
    out = parseScript(text, scriptName(path));
    return true;
}

std::string scriptName(const std::string& path) { return path == "-" ? "<stdin>" : path; }

}  // namespace runner
