#pragma once
// The stand-in for the animation-movie player: a node made from a ".lwf"
// path that reads a movie description (docs/movie-format.md) and plays its
// labels on the virtual clock, raising each label's end event.
//
// - The node is drawn from its position rightward and downward (its anchor
//   is its top-left corner), so a prop puts it at (0, height).
// - gotoAndPlay on an instance the movie holds takes effect at once and
//   replaces the running segment without raising that segment's event; on
//   an instance it does not hold (yet) the request is kept and carried out
//   when a label loads that instance, else it does nothing.
// - When a segment ends the movie raises its event: every handler added for
//   that name runs, in the order added, during the frame's tick. A segment
//   nobody replays stops on its last frame.
// - Hidden movies play on; a movie leaving the stage stops.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/movie/movie_description.h"
#include "engine/scene/node.h"

namespace engine {

// What the runner traces: every play request and every raised event.
struct MovieObserver {
    // `label` is the label name, or the frame number for frame requests.
    std::function<void(const std::string& path, const std::string& instance, const std::string& label)> played;
    std::function<void(const std::string& path, const std::string& event)> raised;
};

class Movie : public Node {
public:
    using EventHandler = std::function<void(Movie*)>;

    // A missing or unreadable description gives a movie with no instances
    // and a warning (once per path in a run); it is still a working node.
    static Movie* create(const std::string& lwfPath);
    virtual bool initWithFile(const std::string& lwfPath);

    const std::string& getPath() const { return path_; }
    bool isLoaded() const { return loaded_; }
    const MovieDescription& getDescription() const { return *description_; }

    void gotoAndPlay(const std::string& instance, const std::string& label);
    // `frame` counts from 0 over the instance's labels laid end to end.
    void gotoAndPlay(const std::string& instance, int frame);

    // Returns an id for removeEventHandler.
    int addEventHandler(const std::string& event, EventHandler handler);
    void removeEventHandler(int id);
    void removeEventHandlers(const std::string& event);
    // Runs the handlers of `event` now and tells the observer (the runner's
    // `event MOVIE NAME`; also what a segment's end does).
    void raiseEvent(const std::string& event);

    struct InstanceState {
        std::string name;
        bool present = false;
        std::string label;  // the label playing or last played; empty if none
        int frame = 0;      // within that label
        bool playing = false;
        std::string pending;  // a kept request: a label, or "@N" for a frame
    };
    // The root timeline (if any) and every instance, in the order declared,
    // then instances only asked for.
    std::vector<InstanceState> getInstances() const;
    // Null-safe lookup; a name the movie never heard of gives a state with
    // present == false.
    InstanceState getInstance(const std::string& name) const;
    bool hasInstance(const std::string& name) const;
    // "lwf/a/a.lwf[root:idle@3:playing,main:breath@0:stopped]", as `tree`
    // prints it.
    std::string describe() const;
    // Changes whenever the labels shown or the instances present do, and
    // is never the same for two movies: what the stand-in box names is
    // made again only then.
    unsigned long long revision() const { return revision_; }

    // One frame of every movie on the stage; the scheduler calls it.
    static void tickAll();
    static void setObserver(MovieObserver observer);
    // Raises `event` on every movie on the stage whose path contains
    // `pathSubstring`; returns how many.
    static int raiseOnLive(const std::string& pathSubstring, const std::string& event);
    static std::vector<Movie*> liveMovies();

    void onExit() override;

    Movie();
    ~Movie() override;

private:
    struct Track {
        bool present = false;
        int label = -1;      // index of the label playing or last played
        int frame = 0;       // within the label
        bool playing = false;
        int offset = 0;      // frame within the label where the segment began
        long long ticks = 0; // ticks since the segment began
        unsigned long long requested = 0;  // the scheduler's frame of the last start
        unsigned serial = 0;  // counts segment starts, to see replacements
    };
    struct Request {
        std::string instance;
        std::string label;
        int frame = -1;  // >= 0 for a frame request
    };
    struct Handler {
        int id;
        std::string event;
        // Shared, so that raising an event holds its handlers without
        // copying what they captured.
        std::shared_ptr<const EventHandler> fn;
    };

    void tick();
    void startSegment(size_t track, int label, int offset);
    // Plays at once on an instance the movie holds, else keeps the request.
    void request(const Request& r, const std::string& traced);
    void carryOut(size_t track, const Request& r);
    void appear(size_t track);
    int trackOf(const std::string& instance) const;

    std::string path_;
    bool loaded_ = false;
    // Shared by every movie of the same file; an empty one when it cannot be read.
    std::shared_ptr<const MovieDescription> description_;
    std::vector<Track> tracks_;       // one per timeline, same order
    std::vector<Request> pending_;    // at most one per instance name
    std::vector<Handler> handlers_;
    int nextHandlerId_ = 1;
    unsigned long long revision_ = 0;
};

}  // namespace engine
