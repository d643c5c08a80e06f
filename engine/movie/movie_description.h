#pragma once
// The stand-in movie description: what a movie file holds, in a small text
// format of our own (docs/movie-format.md).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

struct MovieLabel {
    std::string name;
    int start = 0;   // first frame in its timeline
    int length = 1;  // frames, at least 1
    std::string event;  // raised at its end; empty: none
    std::string then;   // label played next when nobody replays; empty: stop
    std::vector<std::string> loads;  // instances that appear when it starts
};

// The root timeline or one named instance.
struct MovieTimeline {
    std::string name;     // "root" for the root timeline
    bool present = true;  // false: appears only when a label loads it
    std::string start;    // label it plays by itself when it appears
    std::vector<MovieLabel> labels;

    const MovieLabel* findLabel(const std::string& label) const;
    int labelIndex(const std::string& label) const;
    int totalFrames() const { return labels.empty() ? 0 : labels.back().start + labels.back().length; }
    // The label whose frames include `frame`; -1 if none.
    int labelAtFrame(int frame) const;
};

struct MovieDescription {
    static constexpr const char* kRoot = "root";
    Size size;
    int fps = 60;
    bool autoplay = true;  // whether the root timeline plays by itself
    std::vector<MovieTimeline> timelines;  // in the order declared

    const MovieTimeline* find(const std::string& name) const;
    int indexOf(const std::string& name) const;
};

// Returns false with "line N: what is wrong" for anything malformed.
bool parseMovieDescription(const std::string& text, MovieDescription& out, std::string& error);
// `path` is an asset path.
bool loadMovieDescription(const std::string& path, MovieDescription& out, std::string& error);
// The description of `path`, read once and shared by every movie made from
// it (a scene that makes the same movie again and again, as the snow does,
// reads and parses its file only the first time). Read again when the file's
// size or modification time changes. Null, with the reason in `error`, when
// it cannot be loaded.
std::shared_ptr<const MovieDescription> sharedMovieDescription(const std::string& path, std::string& error);

}  // namespace engine
