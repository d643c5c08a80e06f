/*
 * Turns the text of a movie file into a MovieDescription and keeps parsed results for reuse.
 * sharedMovieDescription compares the file's size and modification time with what it kept; on a
 * miss loadMovieDescription reads the text and hands it to parseMovieDescription. The parser fills
 * a local description line by line, then checks names that point to labels or instances, since
 * those may be declared further down. The caller's object is filled once everything has passed.
 * The lookups are linear searches giving an index or a pointer into a vector, so such a pointer
 * goes stale when the vector grows.
 */
#include "engine/movie/movie_description.h"

#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/base/asset_root.h"

namespace engine {

namespace {
constexpr const char* kMagic = "movie-description";
// Bounds a label's length as well as the end of a timeline, so start + length is at most 2,000,000
// before it is checked and cannot overflow an int.
constexpr int kMaxFrames = 1000000;
constexpr size_t kMaxFileBytes = 1u << 20;

// Succeeds when the whole word is a decimal number within lo..hi, both ends included; otherwise
// `out` keeps its value. "12x" stops at the x and fails. A number too large for long comes back
// clamped to long's limit, which the range check then turns down.
bool toInt(const std::string& s, int lo, int hi, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

const MovieLabel* MovieTimeline::findLabel(const std::string& label) const {
    int i = labelIndex(label);
    return i < 0 ? nullptr : &labels[static_cast<size_t>(i)];
}

int MovieTimeline::labelIndex(const std::string& label) const {
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i].name == label) return static_cast<int>(i);
    return -1;
}

// Ranges are half open: labels of 10 and 5 frames start at 0 and 10, so frame 9 gives index 0,
// frame 10 gives index 1, and frame 15 or a negative one gives -1.
int MovieTimeline::labelAtFrame(int frame) const {
    for (size_t i = 0; i < labels.size(); ++i)
        if (frame >= labels[i].start && frame < labels[i].start + labels[i].length) return static_cast<int>(i);
    return -1;
}

const MovieTimeline* MovieDescription::find(const std::string& name) const {
    int i = indexOf(name);
    return i < 0 ? nullptr : &timelines[static_cast<size_t>(i)];
}

int MovieDescription::indexOf(const std::string& name) const {
    for (size_t i = 0; i < timelines.size(); ++i)
        if (timelines[i].name == name) return static_cast<int>(i);
    return -1;
}

bool parseMovieDescription(const std::string& text, MovieDescription& out, std::string& error) {
    // Cleared before anything can fail, so a failed parse leaves an empty description and not the
    // previous contents.
    out = MovieDescription();
    MovieDescription d;
    std::string raw;
    size_t at = 0;
    int lineNo = 0;
    bool sawMagic = false;
    MovieTimeline* section = nullptr;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };

    // Lines end in LF, CRLF or CR alike, as whichever editor saved them left them.
    auto nextLine = [&] {
        if (at >= text.size()) return false;
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        raw.assign(text, at, end - at);
        at = end;
        // With "a\r\nb" the line ends at 1, the CR moves `at` to 2 and the LF to 3, so the pair
        // counts as one line end. In "a\n\nb" one LF is taken per call, and the blank line is
        // still counted.
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;  // LF, or the LF of CRLF
        return true;
    };
    while (nextLine()) {
        // Counted before blank and comment lines are skipped, so the number in an error is the one
        // an editor shows.
        ++lineNo;
        size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string t; words >> t;) w.push_back(t);
        if (w.empty()) continue;

        if (!sawMagic) {
            if (w[0] != kMagic || w.size() != 2 || w[1] != "1")
                return fail(std::string("expected \"") + kMagic + " 1\" first");
            sawMagic = true;
            continue;
        }
        const std::string& key = w[0];
        // Nothing rejects a second size, fps, autoplay or start; the later one wins.
        if (key == "size") {
            int wd, ht;
            if (w.size() != 3 || !toInt(w[1], 0, 100000, wd) || !toInt(w[2], 0, 100000, ht))
                return fail("size wants two whole numbers");
            d.size = Size(float(wd), float(ht));
        } else if (key == "fps") {
            if (w.size() != 2 || !toInt(w[1], 1, 240, d.fps)) return fail("fps wants a number from 1 to 240");
        } else if (key == "autoplay") {
            if (w.size() != 2 || (w[1] != "yes" && w[1] != "no")) return fail("autoplay wants yes or no");
            d.autoplay = w[1] == "yes";
        } else if (key == "root" || key == "instance") {
            MovieTimeline t;
            if (key == "root") {
                if (w.size() != 1) return fail("root takes nothing after it");
                t.name = MovieDescription::kRoot;
            } else {
                if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "absent"))
                    return fail("instance wants a name and perhaps \"absent\"");
                t.name = w[1];
                t.present = w.size() == 2;
                if (t.name == MovieDescription::kRoot) return fail("\"root\" is the root timeline's name");
            }
            // Also catches a second root line, since the root timeline is stored under its own
            // name like the others.
            if (d.find(t.name)) return fail("\"" + t.name + "\" is declared twice");
            d.timelines.push_back(t);
            // Points into d.timelines, which may move its elements on push_back; it stays valid
            // because it is set again after each push.
            section = &d.timelines.back();
        } else if (key == "label") {
            if (!section) return fail("label outside a root or instance section");
            MovieLabel l;
            if (w.size() < 3 || !toInt(w[2], 1, kMaxFrames, l.length))
                return fail("label wants a name and a length of at least 1 frame");
            l.name = w[1];
            l.event = l.name + "_done";
            if (section->findLabel(l.name)) return fail("label \"" + l.name + "\" is declared twice");
            // The words after the length are read left to right and a later one overrides: "event
            // x silent" leaves no event. event, then and loads take the next word whatever it is,
            // so "event silent" names an event "silent". loads may be repeated and adds up.
            for (size_t i = 3; i < w.size(); ++i) {
                if (w[i] == "silent") {
                    l.event.clear();
                } else if ((w[i] == "event" || w[i] == "then" || w[i] == "loads") && i + 1 < w.size()) {
                    const std::string& v = w[++i];
                    // `i` has already moved to the value, so the keyword is at i - 1. "then stop"
                    // is stored as an empty name, the same as giving no then at all.
                    if (w[i - 1] == "event") l.event = v;
                    else if (w[i - 1] == "then") l.then = v == "stop" ? std::string() : v;
                    else l.loads.push_back(v);
                } else {
                    // Also reached when event, then or loads is the last word and has no value
                    // after it.
                    return fail("unknown word \"" + w[i] + "\" in label (event NAME, silent, then LABEL, loads INSTANCE)");
                }
            }
            // Taken before the label is added, so labels lie end to end: after one of 10 frames
            // the next starts at 10.
            l.start = section->totalFrames();
            if (l.start + l.length > kMaxFrames) return fail("timeline too long");
            section->labels.push_back(l);
        } else if (key == "start") {
            if (!section) return fail("start outside a root or instance section");
            if (w.size() != 2) return fail("start wants a label name");
            // The label may be declared later in the section, so its existence is checked after
            // the last line.
            section->start = w[1];
        } else {
            return fail("unknown word \"" + key + "\"");
        }
    }
    if (!sawMagic) {
        error = std::string("empty; expected \"") + kMagic + " 1\"";
        return false;
    }
    // Names that point elsewhere must exist.
    for (const MovieTimeline& t : d.timelines) {
        if (!t.start.empty() && !t.findLabel(t.start)) {
            error = "\"" + t.name + "\" starts with unknown label \"" + t.start + "\"";
            return false;
        }
        for (const MovieLabel& l : t.labels) {
            if (!l.then.empty() && !t.findLabel(l.then)) {
                error = "label \"" + l.name + "\" of \"" + t.name + "\" goes on to unknown label \"" + l.then + "\"";
                return false;
            }
            // `then` has to name a label of the same timeline, while `loads` is looked up among
            // all timelines of the file.
            for (const std::string& n : l.loads)
                if (!d.find(n)) {
                    error = "label \"" + l.name + "\" of \"" + t.name + "\" loads unknown instance \"" + n + "\"";
                    return false;
                }
        }
    }
    out = std::move(d);
    return true;
}

bool loadMovieDescription(const std::string& path, MovieDescription& out, std::string& error) {
    std::string text;
    if (!readAssetFile(path, text, error, kMaxFileBytes)) {
        out = MovieDescription();
        return false;
    }
    return parseMovieDescription(text, out, error);
}

std::shared_ptr<const MovieDescription> sharedMovieDescription(const std::string& path, std::string& error) {
    struct Entry {
        long long size = -1;
        long long modified = 0;
        std::shared_ptr<const MovieDescription> description;
    };
    // One entry a movie file the game has: a few dozen small descriptions.
    static std::map<std::string, Entry> loaded;
    const std::string file = assetPath(path);
    // Taken before the file is read: if the file changes in between, the kept stamp is the older
    // one, and the next call sees a difference and reads again.
    struct stat st {};
    const bool found = ::stat(file.c_str(), &st) == 0;
    const long long modified = found ? static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec : 0;
    auto it = loaded.find(file);
    if (found && it != loaded.end() && it->second.size == st.st_size && it->second.modified == modified)
        return it->second.description;
    auto description = std::make_shared<MovieDescription>();
    if (!loadMovieDescription(path, *description, error)) {
        // Drops the outdated entry; movies already made from it keep their description through
        // their own shared_ptr. Failures are not remembered, so the next call tries the file
        // again.
        if (it != loaded.end()) loaded.erase(it);
        return nullptr;
    }
    if (found) loaded[file] = Entry{static_cast<long long>(st.st_size), modified, description};
    return description;
}

}  // namespace engine
