// hosehall-monkey: plays long seeded random runs over the whole game, each
// launch on another window size, date, language and host, and after each
// launch checks with the liveness probe that the game still answers a
// player. Fails on a stuck game; a crash or a sanitizer report ends it
// anyway. See docs/monkey.md.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/headless_session.h"
#include "engine/scene/director.h"
#include "game_entry.h"
#include "player.h"
#include "probe.h"
#include "shell/Management.h"
#include "stage.h"
#include "screens.h"

using monkey::Player;
using monkey::probe;
using monkey::screen;

namespace {

const char* kUsage =
    "usage: hosehall-monkey [--seed N] [--events N] [--per-launch N] [--road-starts PERCENT] [--start-at SCENE]\n"
    "                       [--check-coverage] [--verbose]\n"
    "  --seed N               the run's seed (default 1): a seed repeats its run exactly\n"
    "  --events N             random events in all (default 20000)\n"
    "  --per-launch N         events before each launch's liveness probe (default 500)\n"
    "  --road-starts PERCENT  launches that start at a scene of the game's road, from the\n"
    "                         ground floor (default 75; 0: every launch plays from the title)\n"
    "  --start-at SCENE       every launch starts at this scene of the road\n"
    "  --check-coverage       fail unless play reached every scene and popup the game has\n"
    "  --verbose              print each launch and the screens it entered\n";

bool number(const char* text, long long lo, long long hi, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return *text && *end == '\0' && out >= lo && out <= hi;
}

// What one launch runs on: a phone of some shape, on some day, in some
// language, with a host that may lack some methods.
engine::HeadlessOptions launchOptions(std::mt19937& random, unsigned seed) {
    static const engine::Size kWindows[] = {{1024, 768}, {1280, 720}, {800, 600}, {2048, 1536},
                                            {2560, 1080}, {1334, 750}, {960, 640}};
    // An ordinary day, the seasonal months, the ad-free window, after it.
    static const char* const kDates[] = {"2016-06-01 10:00:00", "2016-11-20 18:30:00", "2016-12-10 09:00:00",
                                         "2016-12-21 23:59:30", "2017-01-03 08:00:00"};
    static const char* const kLanguages[] = {"en", "ko", "zh", "fr", "ja", "sv"};
    static const char* const kMethods[] = {"trackView", "trackEvent", "openfacebook", "openreview",
                                           "openrecompanyapp", "openhome", "openmoreApps", "crosspromotion",
                                           "opendabble", "addPanelToView", "hidePanelToView", "addFlexiPointToView"};
    auto any = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    engine::HeadlessOptions o;
    o.windowSize = kWindows[any(7)];
    o.time = kDates[any(5)];
    o.lang = kLanguages[any(6)];
    if (any(3) == 0)
        for (const char* method : kMethods)
            if (any(3) == 0) o.without.push_back(method);
    o.seed = seed;
    o.keepTrace = false;
    return o;
}

std::string describe(const engine::HeadlessOptions& o) {
    std::string out = engine::format("%gx%g %s \"%s\"", o.windowSize.width, o.windowSize.height, o.lang.c_str(),
                                     o.time.c_str());
    if (!o.without.empty()) {
        out += " without";
        for (const std::string& m : o.without) out += " " + m;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    long long seed = 1, events = 20000, perLaunch = 500, roadStarts = 75;
    bool checkCoverage = false, verbose = false;
    std::string startAt;  // every launch starts at a stop of this scene
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        bool ok = true;
        if (arg == "--seed") ok = number(value, 0, 4294967295ll, seed), ++i;
        else if (arg == "--events") ok = number(value, 1, 1000000000ll, events), ++i;
        else if (arg == "--per-launch") ok = number(value, 1, 1000000000ll, perLaunch), ++i;
        else if (arg == "--road-starts") ok = number(value, 0, 100, roadStarts), ++i;
        else if (arg == "--check-coverage") checkCoverage = true;
        else if (arg == "--verbose") verbose = true;
        else if (arg == "--start-at") {
            startAt = value, ++i;
            ok = std::any_of(monkey::road().begin(), monkey::road().end(),
                             [&](const monkey::RoadStop& stop) { return startAt == stop.scene; });
        }
        else if (arg == "--help" || arg == "-h") return std::fputs(kUsage, stdout), 0;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "hosehall-monkey: bad argument %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }

    std::mt19937 random(static_cast<unsigned>(seed));
    std::map<std::string, int> entered;  // class -> times play brought it on the stage
    std::map<std::string, int> startedAt;  // scene -> launches that started there
    std::deque<std::string> recent;      // the last trace lines, for a failure
    std::map<std::string, int> unfinished;  // stand-in screen -> probes that stopped there
    std::map<std::string, int> probeLeft;   // class -> times the probe left it on its way back
    long long done = 0;
    int launches = 0, probes = 0, roadLaunches = 0;
    std::vector<const monkey::RoadStop*> deck;  // the road stops still to start at
    auto any = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto started = std::chrono::steady_clock::now();

    while (done < events) {
        ++launches;
        const engine::HeadlessOptions options = launchOptions(random, static_cast<unsigned>(random()));
        const monkey::RoadStop* stop = nullptr;
        if (!startAt.empty() || any(100) < roadStarts) {
            // Dealt from a shuffled deck, so that a short run starts at each stop in turn.
            if (deck.empty()) {
                for (const monkey::RoadStop& s : monkey::road())
                    if (startAt.empty() || startAt == s.scene) deck.push_back(&s);
                std::shuffle(deck.begin(), deck.end(), random);
            }
            stop = deck.back();
            deck.pop_back();
        }
        // How this launch's child plays. One who came along the road this
        // far plays along: not a restless one.
        const monkey::Temper temper = monkey::kTempers[stop ? 1 + any(2) : any(3)];
        // Half are of a player who has played on this phone before.
        const bool returning = any(2) == 0;
        const std::string who = engine::format("a %s%s child%s%s", returning ? "returning " : "", temper.name,
                                               stop ? " who starts at " : "", stop ? stop->scene : "");
        // What brought a screen on, for --verbose: the player's last event
        // while it plays, else the phase.
        const Player* playing = nullptr;
        const char* phase = stop ? "the road" : "the start";
        std::string startingAt;  // the road stop's scene, until it has entered
        if (verbose)
            std::printf("launch %d (%s, %s)\n", launches, describe(options).c_str(), who.c_str());
        engine::HeadlessSession session(options);
        session.setTraceSink([&](const std::string& line) {
            recent.push_back(line);
            if (recent.size() > 80) recent.pop_front();
            const size_t kind = line.find(' ') + 1;
            if (line.compare(kind, 6, "enter ") != 0) return;
            const std::string name = line.substr(kind + 6);
            if (verbose && name != "LoadingScene")
                std::printf("  %lld: %s after %s\n", done, name.c_str(), playing ? playing->did() : phase);
            if (name == startingAt) {
                ++startedAt[name];
                startingAt.clear();
            } else if (playing) {
                // Only what play brings on counts, not the road's way in or the probe's way back.
                ++entered[name];
            }
        });
        if (!session.start(gameStartHook)) {
            std::fprintf(stderr, "hosehall-monkey: launch %d (%s) did not start\n", launches,
                         describe(options).c_str());
            return 1;
        }
        if (returning) monkey::storeOfReturningPlayer(random);
        Player player(session, random, engine::Director::getInstance()->getVisibleSize(), temper);
        std::string problem;
        if (stop) {
            // Through the title's door to the ground floor, then on as a
            // player who came this way would.
            ++roadLaunches;
            problem = monkey::toGroundFloor(session);
            if (problem.empty()) {
                startingAt = stop->scene;
                stop->go(random);
                for (int i = 0; i < 20 && !startingAt.empty(); ++i) session.wait(0.25);
                if (!startingAt.empty()) problem = std::string("the road's ") + stop->scene + " does not come up";
            }
        }
        const long long until = std::min(events, done + perLaunch);
        // Frames the game ran while loading or fading, in a row (time away
        // in the background does not count: nothing moves then).
        long long betweenScreens = 0;
        playing = &player;
        while (problem.empty() && done < until && !session.ended()) {
            const long long before = engine::Director::getInstance()->ticks();
            done += player.act();
            const std::string s = screen();
            // A stand-in with no way out: nothing more to play in this launch.
            if (monkey::waysOff(s) == std::vector<monkey::Way>{monkey::Way::Unfinished}) break;
            const long long ran = engine::Director::getInstance()->ticks() - before;
            betweenScreens = s == "(fade)" || s == "LoadingScene" ? betweenScreens + ran : 0;
            if (betweenScreens > 600) problem = "stuck between screens for 10 s";
            if (!problem.empty()) break;
        }
        playing = nullptr;
        phase = "the probe";
        if (problem.empty() && !session.ended()) {
            monkey::ProbeResult answer = probe(session, player);
            problem = answer.failure;
            for (const std::string& name : answer.left) ++probeLeft[name];
            if (!answer.unfinished.empty()) ++unfinished[answer.unfinished];
            else if (problem.empty() && !session.ended()) ++probes;
        }
        if (!problem.empty()) {
            const std::string again =
                engine::format("--seed %lld --events %lld --per-launch %lld --road-starts %lld", seed, events,
                               perLaunch, roadStarts) +
                (startAt.empty() ? "" : " --start-at " + startAt);
            std::fprintf(stderr,
                         "hosehall-monkey: FAILED in launch %d (%s, %s) after %lld events, at frame %lld on %s:\n"
                         "  %s\nagain: hosehall-monkey %s\nlast trace lines:\n",
                         launches, describe(options).c_str(), who.c_str(), done, session.frame(), screen().c_str(),
                         problem.c_str(), again.c_str());
            for (const std::string& line : recent) std::fprintf(stderr, "  %s\n", line.c_str());
            std::fprintf(stderr, "the screen:\n%s", session.tree().c_str());
            return 1;
        }
        session.setTraceSink({});
        Management::purge();  // the process ends with its launch
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("hosehall-monkey: seed %lld: %lld events in %.1f s (%.0f events a second), %d launches "
                "(%d started on the road), %d probes answered in full\n",
                seed, done, seconds, seconds > 0 ? static_cast<double>(done) / seconds : 0.0, launches,
                roadLaunches, probes);
    auto listOf = [](const std::map<std::string, int>& counts) {
        std::string list;
        for (const auto& [name, times] : counts) list += engine::format(" %s(%d)", name.c_str(), times);
        return list;
    };
    std::printf("entered the stage by play (%zu):%s\n", entered.size(), listOf(entered).c_str());
    if (!startedAt.empty()) std::printf("launches started at:%s\n", listOf(startedAt).c_str());
    std::printf("the probe's ways back from (%zu):%s\n", probeLeft.size(), listOf(probeLeft).c_str());
    for (const auto& [name, times] : unfinished)
        std::printf("stopped %d time(s) on %s, a stand-in with no way out yet (tools/monkey/screens.cpp)\n", times,
                    name.c_str());
    std::string missing;
    for (const char* name : monkey::mustReach())
        if (!entered.count(name)) missing += std::string(" ") + name;
    if (!missing.empty()) {
        std::printf("never reached by play:%s\n", missing.c_str());
        if (checkCoverage) return 1;
    }
    return 0;
}
