/*
 * Carries out one parsed command by matching its name and calling the session, and tells the
 * caller whether to go on, stop or report a failure. Commands that ask for state print it to
 * standard output.
 */
#include "script_player.h"

#include <cstdio>

#include "engine/platform/headless_session.h"
#include "game_fields.h"

namespace runner {

namespace {

// Adds no newline: the text must bring its own.
void printBlock(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

// Arguments are indexed unchecked, relying on the counts parseScript enforced for each name.
// `failure` is set only when Failed is returned.
Played playCommand(engine::HeadlessSession& session, const Command& c, const std::string& shotsDir,
                   std::string& failure) {
    const auto& n = c.numbers;
    // An optional id left out becomes 0, so "down 10 20" and "down 10 20 0" do the same.
    auto id = [&](size_t at) { return n.size() > at ? static_cast<int>(n[at]) : 0; };
    auto f = [&](size_t at) { return static_cast<float>(n[at]); };
    if (c.name == "wait") session.wait(n[0]);
    else if (c.name == "frames") session.frames(static_cast<int>(n[0]));
    else if (c.name == "down") session.down(f(0), f(1), id(2));
    else if (c.name == "move") session.move(f(0), f(1), id(2));
    else if (c.name == "up") session.up(f(0), f(1), id(2));
    else if (c.name == "cancel") session.cancel(id(0));
    else if (c.name == "tap") session.tap(f(0), f(1));
    else if (c.name == "drag") session.drag(f(0), f(1), f(2), f(3), static_cast<int>(n[4]));
    else if (c.name == "key") session.key(static_cast<int>(n[0]));
    else if (c.name == "back") session.back();
    else if (c.name == "pause") session.pause();
    else if (c.name == "resume") session.resume();
    else if (c.name == "event") session.raiseMovieEvent(c.words[0], c.words[1]);
    else if (c.name == "video") session.raiseVideoEvent(static_cast<int>(n[0]));
    else if (c.name == "tree") printBlock(session.tree());
    else if (c.name == "store") printBlock(session.store());
    else if (c.name == "game") {
        std::string out;
        for (const auto& [field, value] : gameFields()) out += field + " " + value + "\n";
        printBlock(out);
    } else if (c.name == "shot") {
        std::string file = c.words[0];
        // With the folder "out", "a.png" goes to "out/a.png", while "/tmp/a.png" stays as it is.
        if (!shotsDir.empty() && file[0] != '/') file = shotsDir + "/" + file;
        if (!session.shot(file)) {
            failure = "could not write the screenshot " + file;
            return Played::Failed;
        }
    } else if (c.name == "quit") {
        // Stops the script without counting as a failure.
        return Played::Quit;
    }
    return Played::Next;
}

}  // namespace runner
