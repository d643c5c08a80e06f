/*
 * Turns manifest text into a flat list of entries, with a warning for a line it cannot use instead
 * of a stop. readManifest puts a folder's files in a fixed order and hands each text to
 * parseManifest, which adds to one shared Manifest, so the order of files decides which entry
 * keeps a path. A line is split into words, checked by kind, then multiplied by expandRange into
 * one entry per path. Nothing is added until the whole line has passed; after that, paths are
 * accepted or refused one by one.
 */
#include "manifest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace placeholders {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A comment is a word starting with '#' and the rest of the line; a '#'
// inside a word (colour=#ffcc00) is no comment.
std::string stripComment(const std::string& line) {
    // The cast to unsigned char is needed because isspace is undefined for negative values, which
    // bytes of UTF-8 text can be.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

bool parseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    // Both sides of the first x must hold something. A second x, as in 10x20x3, then fails the
    // digit test below.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (i != x && !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    w = std::atoi(text.substr(0, x).c_str());
    h = std::atoi(text.substr(x + 1).c_str());
    return w >= 1 && h >= 1 && w <= 8192 && h <= 8192;
}

const std::set<std::string> kKinds = {"png", "sheet", "particle", "movie", "font", "sound", "video"};

}  // namespace

bool safeRelativePath(const std::string& path) {
    // A backslash is refused outright, so '/' is the one separator the loop has to split on.
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::istringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        if (part.empty() || part == "." || part == "..") return false;
    // getline gives no empty last part for "a/b/", so a trailing slash has to be caught here.
    return path.back() != '/';
}

// Reports failure through error and an empty list. It never clears error, so callers pass a fresh
// string each time.
std::vector<std::string> expandRange(const std::string& text, std::string& error) {
    size_t open = text.find('{');
    if (open == std::string::npos) return {text};
    size_t close = text.find('}', open);
    size_t dots = text.find("..", open);
    if (close == std::string::npos || dots == std::string::npos || dots > close) {
        error = "a range is written {A..B}";
        return {};
    }
    std::string a = text.substr(open + 1, dots - open - 1), b = text.substr(dots + 2, close - dots - 2);
    auto digits = [](const std::string& s) {
        // Six digits at most keeps atoi well inside the range of int.
        return !s.empty() && s.size() <= 6 && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    if (!digits(a) || !digits(b) || std::atoi(a.c_str()) > std::atoi(b.c_str())) {
        error = "a range is written {A..B} with whole numbers A <= B";
        return {};
    }
    if (text.find('{', close) != std::string::npos) {
        error = "one range a name at most";
        return {};
    }
    const int from = std::atoi(a.c_str()), to = std::atoi(b.c_str());
    // Both ends count: {1..1000} has a difference of 999 and passes, {0..1000} does not.
    if (to - from > 999) {
        error = "a range of more than 1000 names";
        return {};
    }
    // The width comes from A alone, and only when it starts with a zero: {08..11} gives 08, 09,
    // 10, 11, while {9..10} gives 9 and 10.
    const size_t width = a.size() > 1 && a[0] == '0' ? a.size() : 0;
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        std::string n = std::to_string(i);
        if (n.size() < width) n.insert(0, width - n.size(), '0');
        out.push_back(text.substr(0, open) + n + text.substr(close + 1));
    }
    return out;
}

void parseManifest(const std::string& text, const std::string& fileName, Manifest& into) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        // Files with CRLF line ends would otherwise carry the '\r' into a movie's block and the
        // entry's source.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    std::map<std::string, size_t> seen;
    // Entries of earlier files are indexed too, so a path repeated in another file is also found.
    // Indexes are kept because growing the vector would invalidate pointers.
    for (size_t i = 0; i < into.entries.size(); ++i) seen[into.entries[i].path] = i;

    auto warn = [&](size_t line, const std::string& what) {
        into.warnings.push_back(fileName + ":" + std::to_string(line + 1) + ": " + what);
    };
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& raw = lines[n];
        std::vector<std::string> w = words(stripComment(raw));
        if (w.empty()) continue;
        // raw cannot be empty here, since it gave at least one word. Lines of a movie's block are
        // consumed further down, so an indented line that arrives here has no movie above it.
        if (std::isspace(static_cast<unsigned char>(raw[0]))) {
            warn(n, "an indented line belongs under a movie line");
            continue;
        }
        if (!kKinds.count(w[0])) {
            warn(n, "unknown kind \"" + w[0] + "\" (png, sheet, particle, movie, font, sound, video)");
            continue;
        }
        Entry e;
        e.kind = w[0];
        // Taken before the block loop below moves n on.
        e.where = fileName + ":" + std::to_string(n + 1);
        e.source = raw;
        // A movie's description block: the indented lines under it.
        if (e.kind == "movie") {
            // Read before the path and size are checked, so a refused movie line takes its block
            // along instead of giving a warning for each indented line. An empty line or an
            // unindented one ends the block.
            while (n + 1 < lines.size() && !lines[n + 1].empty() &&
                   std::isspace(static_cast<unsigned char>(lines[n + 1][0]))) {
                ++n;
                e.block += lines[n] + "\n";
                e.source += "\n" + lines[n];
            }
        }
        if (w.size() < 2) {
            warn(n, e.kind + " needs a path");
            continue;
        }
        // Index of the first word after the path, or after the size for kinds that have one.
        size_t next = 2;
        bool sized = e.kind == "png" || e.kind == "sheet" || e.kind == "movie";
        if (sized) {
            if (w.size() < 3 || !parseSize(w[2], e.width, e.height)) {
                warn(n, e.kind + " needs a size WxH after its path");
                continue;
            }
            next = 3;
        }
        bool bad = false;
        for (size_t k = next; k < w.size(); ++k) {
            // The order of these tests matters. A movie item such as fire_tv:ring:30:event=rang
            // also holds '=', so the colon is tested first. On a sheet, a word without '=' is a
            // frame name.
            size_t eq = w[k].find('=');
            if (e.kind == "movie" && w[k].find(':') != std::string::npos) e.frames.push_back(w[k]);
            else if (eq != std::string::npos && eq > 0) e.options[w[k].substr(0, eq)] = w[k].substr(eq + 1);
            else if (e.kind == "sheet") e.frames.push_back(w[k]);
            else if (w[k] == "plain" || w[k] == "embed" || (w[k] == "screen" && e.kind == "png")) e.options[w[k]] = "";
            else {
                warn(n, "unknown word \"" + w[k] + "\"");
                bad = true;
            }
        }
        if (bad) continue;
        // Made as written, but a screen it does not cover shows bars beside it.
        if (e.options.count("screen") && (e.width < kWidestScreenWidth || e.height < kScreenHeight))
            warn(n, "a screen picture needs at least " + std::to_string(kWidestScreenWidth) + "x" +
                        std::to_string(kScreenHeight) + " to fill the widest screen");
        if (e.kind == "sheet") {
            std::vector<std::string> names;
            // Frame ranges are expanded before the duplicate check below, so door{1..2}.png and
            // the two names written out compare as equal.
            for (const std::string& f : e.frames) {
                std::string error;
                std::vector<std::string> x = expandRange(f, error);
                if (!error.empty()) {
                    warn(n, error);
                    bad = true;
                }
                names.insert(names.end(), x.begin(), x.end());
            }
            if (names.empty() && !bad) {
                warn(n, "a sheet needs frame names");
                bad = true;
            }
            e.frames = names;
        }
        if (bad) continue;
        std::string error;
        std::vector<std::string> paths = expandRange(w[1], error);
        if (!error.empty()) {
            warn(n, error);
            continue;
        }
        for (const std::string& p : paths) {
            if (!safeRelativePath(p)) {
                warn(n, "\"" + p + "\" is not a relative path inside the pack");
                continue;
            }
            // The first entry stays in any case; a warning is added only if something that shapes
            // the output differs. where and source are not compared.
            auto it = seen.find(p);
            if (it != seen.end()) {
                const Entry& first = into.entries[it->second];
                if (first.kind != e.kind || first.width != e.width || first.height != e.height ||
                    first.options != e.options || first.frames != e.frames || first.block != e.block)
                    warn(n, p + " is already made by " + first.where + "; that one is kept");
                continue;
            }
            Entry one = e;
            one.path = p;
            // The size before push_back is the index the new entry will get.
            seen[p] = into.entries.size();
            into.entries.push_back(std::move(one));
        }
    }
}

Manifest readManifest(const std::string& folder) {
    Manifest m;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // A folder that cannot be opened gives no files and sets ec, so the result is one warning and
    // no entries.
    for (const auto& f : std::filesystem::directory_iterator(folder, ec))
        if (f.path().extension() == ".txt") files.push_back(f.path());
    if (ec) m.warnings.push_back(folder + ": " + ec.message());
    // Directory order is unspecified. Sorting makes the winner of a repeated path the same on
    // every machine, and the stable partition keeps this order among the other files.
    std::sort(files.begin(), files.end());
    // common.txt first: what the engine itself needs wins over later files.
    std::stable_partition(files.begin(), files.end(), [](const auto& p) { return p.filename() == "common.txt"; });
    for (const auto& f : files) {
        std::ifstream in(f);
        std::ostringstream all;
        all << in.rdbuf();
        parseManifest(all.str(), f.filename().string(), m);
    }
    return m;
}

}  // namespace placeholders
