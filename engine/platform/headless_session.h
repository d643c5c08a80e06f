#pragma once
// A whole game run on the virtual clock, with the recording audio and host:
// what the headless runner plays scripts on and what the game tests drive.
//
// It starts the game's application exactly as the host would (start hook,
// GL context attributes, launch finished) and records every observable event
// as a trace line "FRAME KIND DETAILS" (see docs/trace-format.md).
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Node;

struct HeadlessOptions {
    std::string assets;           // asset root; empty: the build's placeholder pack
    std::string storeFile;        // empty: a fresh in-memory store
    std::string lang = "en";      // the device language code
    std::string time;             // "YYYY-MM-DD HH:MM:SS" local time at launch; empty: 2016-06-01 10:00:00
    std::vector<std::string> without;  // host methods the host lacks
    Size windowSize{1024, 768};
    unsigned seed = 0;            // the random device's source
    // Whether the session keeps every trace line for trace(), hasLine() and
    // the like (the tests look back at them). Off, lines only go to the sink,
    // so a long run's memory stays flat (the runner streams them).
    bool keepTrace = true;
};

class HeadlessSession {
public:
    explicit HeadlessSession(HeadlessOptions options);
    ~HeadlessSession();

    // Runs the start hook and the launch sequence. Returns false (and logs
    // why) when the options are unusable.
    bool start(const std::function<void()>& startHook);

    // --- time -------------------------------------------------------------
    void frames(int n);        // n steps of 1/60 s
    void wait(double seconds); // rounded to whole frames
    long long frame() const;   // virtual time since launch, in frames

    // --- input (design points) ----------------------------------------------
    void down(float x, float y, int id = 0);
    void move(float x, float y, int id = 0);
    void up(float x, float y, int id = 0);
    void cancel(int id = 0);
    void tap(float x, float y);                      // down and up before the next frame
    void drag(float x1, float y1, float x2, float y2, int steps);
    void key(int code);                              // press and release
    void back() { key(6); }
    void pause();                                    // the app goes to the background
    void resume();                                   // and comes back
    void raiseMovieEvent(const std::string& movie, const std::string& name);
    void raiseVideoEvent(int code);

    // --- what a player or the host would see -----------------------------------
    const std::vector<std::string>& trace() const;   // every line so far (none unless keepTrace)
    void clearTrace();
    // Lines of the trace whose KIND DETAILS part (without the frame) starts with prefix.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;
    bool hasLine(const std::string& kindAndDetails) const;  // exact, ignoring the frame
    std::string tree() const;     // the running scene's node tree, as the runner prints it
    std::string store() const;    // "KEY VALUE" lines
    bool ended() const;           // the game asked to quit
    // Called with each new trace line as it is made (the runner prints them).
    void setTraceSink(std::function<void(const std::string&)> sink);

    // The screenshot hook, set by a front end that draws.
    void setShotHandler(std::function<bool(const std::string& file)> handler);
    bool shot(const std::string& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Finds a node in the running scene by the game's class name (or engine kind),
// depth-first in drawing order; null if none.
Node* findNodeByClass(const std::string& className, int nth = 0);
// The game's class name for a node, or the engine kind ("Sprite") for an
// engine class.
std::string nodeClassName(const Node* node);
// "YYYY-MM-DD HH:MM:SS" as a local calendar time; false for anything else,
// a date that does not exist included.
bool parseLocalTime(const std::string& text, std::tm& out);

}  // namespace engine
