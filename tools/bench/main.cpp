// hosehall-bench: plays a scene headless as the runner does, then measures
// what a frame costs there, against a minimal GL loop drawing the same quads.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/gl/gl_renderer.h"
#include "engine/graphics/gl/headless_renderer.h"
#include "engine/platform/headless_session.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game_entry.h"
#include "script.h"
#include "script_player.h"
#include "session_options.h"
#include "tools/bench/frame_meter.h"
#include "tools/bench/gl_spy.h"
#include "tools/bench/raw_floor.h"

namespace {

const char* kUsage =
    "usage: hosehall-bench [options] SCRIPT\n"
    "Plays SCRIPT (a runner script, docs/trace-format.md) headless, drawing every frame as\n"
    "hosehall-run --shots does, then measures the scene it leads to.\n";

// Printed after kUsage and the runner's session options. The defaults and frame counts quoted here
// are typed by hand, so a change to the initialisers in Options, to kBlock or to the 300 frames of
// measureTick and measureSteady has to be made here too.
const char* kOwnOptions =
    "  --frames N             frames of the memory run, drawn as the runner draws them (default: 1200)\n"
    "  --blocks N             blocks of 60 frames timed for the draw figures, their median given (default: 20)\n"
    "  --during SCRIPT        a script played over and over while measuring, a scroll say (default: none)\n"
    "  --rebuild SCRIPT       a script that leaves the scene and builds it again (default: none)\n"
    "  --rebuilds N           how many times --rebuild SCRIPT is played (default: 40)\n"
    "  --threads N            the software rasteriser's threads, LP_NUM_THREADS (default: the driver's)\n"
    "  --help                 print this text\n"
    "It prints, on the scene SCRIPT leads to:\n"
    "  draw       the renderer's time a frame and a minimal raw-GL loop's for the same quads,\n"
    "             textures and state (blocks of 60 frames, each block ended with glFinish,\n"
    "             median of --blocks), with and without the alpha-test line\n"
    "  GL calls   a drawn frame's, the renderer's and the raw loop's\n"
    "  rebuilds   --rebuild SCRIPT played --rebuilds times: the frame the old scene leaves and\n"
    "             the new one is built, the worst frame, and memory\n"
    "  tick       300 frames ticked with the drawing off\n"
    "  steady     300 frames ticked and drawn: C++ allocations and GL calls a frame\n"
    "  memory     over --frames frames drawn as the runner draws them\n"
    "Frames are timed each waited for (glFinish) but for the memory run's.\n"
    "Lines \"# args: ...\" in SCRIPT give default options; script paths in them are taken\n"
    "from SCRIPT's folder. Example: scripts/bench tools/bench/title.script\n";

// Returns the exit code for main to pass on: 2 stands for bad arguments or an unusable script, 1
// for a run that went wrong later.
int usage(const std::string& problem) {
    std::fprintf(stderr, "hosehall-bench: %s; see --help\n", problem.c_str());
    return 2;
}

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }
double mib(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Takes its argument by value because it sorts it, so the caller's block or frame order survives.
// With an even count it gives the upper of the two middle values: {1, 2, 3, 4} gives 3. An empty
// list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Shell-like words of an "# args:" line: spaces part them, double quotes hold them together.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    // `any` tells an empty quoted word from no word at all: a "" b gives three words, while two
    // spaces in a row give nothing between them. A quote inside a word only joins, so a"b c"d is
    // the single word ab cd.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) out.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    // The last word has no space after it, and an unclosed quote simply runs to the end of the
    // line.
    if (any) out.push_back(word);
    return out;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Collects the words of every args line in the script, wherever it stands, in file order. A file
// that cannot be opened gives no words and no message here; load() opens the same path later and
// reports it.
std::vector<std::string> argsLines(const std::string& scriptPath) {
    std::vector<std::string> out;
    std::FILE* f = std::fopen(scriptPath.c_str(), "r");
    if (!f) return out;
    char line[1024];
    while (std::fgets(line, sizeof line, f)) {
        std::string l = line;
        while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
        // rfind with position 0 can match only at the start, so this is a prefix test. The prefix
        // is 7 characters long, hence substr(7) below: "# args: --frames 600" gives --frames and
        // 600.
        if (l.rfind("# args:", 0) != 0) continue;
        for (std::string& w : words(l.substr(7))) out.push_back(w);
    }
    std::fclose(f);
    return out;
}

struct Options {
    engine::HeadlessOptions session;
    std::string script, during, rebuild;
    int frames = 1200;
    int blocks = 20;
    int rebuilds = 40;
    // 0 leaves LP_NUM_THREADS as the environment has it. It cannot be asked for by option, since
    // --threads takes 1 at the least.
    int threads = 0;
};

// Reads the value after the option at i and leaves i on that value, so the caller's loop steps
// past both. On failure `out` keeps its old number.
bool readCount(const std::vector<std::string>& args, size_t& i, int& out, int least) {
    if (i + 1 >= args.size()) return false;
    char* end = nullptr;
    long v = std::strtol(args[++i].c_str(), &end, 10);
    // The whole word must be a number, so 12x is refused. The upper bound also catches what strtol
    // clamps on overflow, and keeps the value within an int for the cast below.
    if (*end != '\0' || v < least || v > 10000000) return false;
    out = static_cast<int>(v);
    return true;
}

// `base` is the folder script paths are taken from ("" for the command line).
bool readOptions(const std::vector<std::string>& args, const std::string& base, Options& o, std::string& problem) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The session's options are tried first, so a name known to both lists would be the
        // session's. Only words it neither takes nor rejects reach the bench's own options below.
        runner::OptionRead read = runner::readSessionOption(args, i, o.session, problem);
        if (read == runner::OptionRead::Bad) return false;
        if (read == runner::OptionRead::Taken) continue;
        // Takes the next word as a path and moves i onto it. With base tools/bench/, scroll.script
        // becomes tools/bench/scroll.script, while a path that starts with a slash is kept as it
        // is.
        auto path = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            const std::string& p = args[++i];
            out = p[0] == '/' ? p : base + p;
            return true;
        };
        if (a == "--frames") {
            // The comma expression sets the problem text first and then returns false; the other
            // refusals below work the same way.
            if (!readCount(args, i, o.frames, 1)) return problem = "--frames needs a count", false;
        } else if (a == "--blocks") {
            if (!readCount(args, i, o.blocks, 1)) return problem = "--blocks needs a count", false;
        } else if (a == "--rebuilds") {
            if (!readCount(args, i, o.rebuilds, 1)) return problem = "--rebuilds needs a count", false;
        } else if (a == "--threads") {
            if (!readCount(args, i, o.threads, 1)) return problem = "--threads needs a count", false;
        } else if (a == "--during") {
            if (!path(o.during)) return problem = "--during needs a script", false;
        } else if (a == "--rebuild") {
            if (!path(o.rebuild)) return problem = "--rebuild needs a script", false;
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone dash is not treated as an option, because of the length test, and falls
            // through to the script name.
            return problem = "unknown option " + a, false;
        } else if (base.empty() && o.script.empty()) {
            o.script = a;
        } else {
            return problem = "only one script", false;
        }
    }
    return true;
}

// Two kinds of failure end here: a file that cannot be read, and one that reads but does not
// parse. Both are reported at once, so callers need only the false.
bool load(const std::string& path, runner::ParseResult& out) {
    std::string unreadable;
    if (!runner::loadScript(path, out, unreadable)) {
        std::fprintf(stderr, "hosehall-bench: %s\n", unreadable.c_str());
        return false;
    }
    if (!out.error.empty()) {
        std::fprintf(stderr, "%s\n", out.error.c_str());
        return false;
    }
    return true;
}

// Everything one run needs, set up once.
struct Bench {
    Options options;
    // Members are destroyed in reverse order, so on an early return from main the session goes
    // first, then the meter its trace sink points to, and the GL context last. Keep this order
    // when adding members.
    std::unique_ptr<engine::gl::HeadlessRenderer> gfx;
    std::unique_ptr<bench::FrameMeter> meter;
    std::unique_ptr<engine::HeadlessSession> session;
    runner::ParseResult during;
    // Index of the command to play next. It is not reset between measurements, so each one takes
    // up the --during script where the last left off.
    size_t duringNext = 0;

    engine::gl::GlRenderer* renderer() const { return gfx->renderer(); }

    // Once set it stays set, and it turns the exit code into 1 even when the measurements went on
    // after the failure.
    bool failed = false;  // a command could not do its work (said on standard error)

    // Plays a script's commands; false once the game has quit or a command failed.
    bool play(const std::vector<runner::Command>& commands) {
        for (const runner::Command& c : commands) {
            meter->restart();
            // A quit and a failed command both give false here; main looks at `failed` to tell
            // which it was.
            if (session->ended() || playOne(c) != runner::Played::Next) return false;
        }
        // A last command that makes the game quit counts as a failure to finish as well.
        return !session->ended();
    }

    // The next command of the --during script, round and round.
    void playDuring() {
        // An empty command list means that no --during script was given.
        if (during.commands.empty()) return;
        meter->restart();
        // The result is dropped on purpose: a failure is recorded by playOne, and a quit is seen
        // by playFrames through ended().
        playOne(during.commands[duringNext]);
        duringNext = (duringNext + 1) % during.commands.size();
    }

    runner::Played playOne(const runner::Command& c) {
        std::string failure;
        runner::Played played = runner::playCommand(*session, c, "", failure);
        if (played == runner::Played::Failed) {
            // Only the first failure is printed, since a --during command that fails would
            // otherwise repeat its message on each round.
            if (!failed) std::fprintf(stderr, "hosehall-bench: line %d: %s\n", c.line, failure.c_str());
            failed = true;
        }
        return played;
    }

    engine::Node* running() const { return engine::Director::getInstance()->getRunningScene(); }
};

// --- what the run printed at the scene changes of a script ----------------------------

void reportSceneChanges(const std::vector<bench::FrameRecord>& frames, size_t from) {
    // Lists the frames that had a scene change, but takes the worst from all the frames since
    // `from`, so a slow frame without a scene change shows up too. Records are in microseconds: a
    // tick of 12300 and a draw of 4000 print as 16.3.
    int n = 0;
    std::string list;
    for (size_t i = from; i < frames.size(); ++i) {
        if (!frames[i].sceneChange) continue;
        ++n;
        char item[64];
        std::snprintf(item, sizeof item, "%s%.1f", list.empty() ? "" : ", ", (frames[i].tickUs + frames[i].drawUs) / 1000);
        list += item;
    }
    double worst = 0;
    for (size_t i = from; i < frames.size(); ++i) worst = std::max(worst, frames[i].tickUs + frames[i].drawUs);
    std::printf("setup: %zu frames; frames with a scene change (ms): %s; worst frame %.1f ms\n", frames.size() - from,
                n ? list.c_str() : "none", worst / 1000);
}

// --- the renderer against the raw loop -----------------------------------------------

// Times are medians over the blocks; ratios the median of each block's
// ratio to the raw loop's blocks right after it, which holds when the
// machine's speed drifts.
struct DrawFigures {
    // Milliseconds a frame. The counts further down are not medians: each block overwrites them,
    // so they describe the last block's frame.
    double renderer = 0, raw = 0, rawAlpha = 0;
    double ratio = 0, ratioAlpha = 0;
    long long rendererCalls = 0, rawCalls = 0;
    int drawCalls = 0;
    size_t quads = 0;
    size_t textures = 0;  // distinct pictures the frame draws from
};

// Flushes without waiting, as RawFloor::drawFrame does at its end, so both loops hand their work
// over frame by frame and are waited for only once a block.
void drawOnce(Bench& b) {
    b.renderer()->drawFrame(b.running());
    glFlush();
}

bool measureDraw(Bench& b, DrawFigures& out) {
    const int kBlock = 60;
    std::vector<double> r, raw, alpha;
    for (int block = 0; block < b.options.blocks; ++block) {
        // The first block measures the scene exactly as the setup script left it; each later one
        // first plays a single --during command, so the blocks sample different moments of it.
        if (block > 0) b.playDuring();
        drawOnce(b);  // textures uploaded, captions made
        glFinish();
        // Must outlive the RawFloor below, which keeps a pointer to it and reads its ops on each
        // frame. It is made afresh for each block because the --during script may have changed the
        // picture.
        bench::FrameCapture capture;
        bench::gl_spy::startCapture(capture);
        // The spy's count is a running total, so a frame's calls are the difference between two
        // readings.
        const long long before = bench::gl_spy::calls();
        bench::gl_spy::setCounting(true);
        b.renderer()->drawFrame(b.running());
        bench::gl_spy::setCounting(false);
        bench::gl_spy::stopCapture();
        glFlush();
        out.rendererCalls = bench::gl_spy::calls() - before;
        out.drawCalls = b.renderer()->lastFrameDrawCalls();
        // A quad is two triangles, six indices: 120 captured indices make 20 quads.
        out.quads = capture.indices.size() / 6;
        std::set<GLuint> textures;
        for (const bench::CapturedOp& op : capture.ops)
            if (op.kind == bench::CapturedOp::Kind::Draw) textures.insert(op.state.texture);
        out.textures = textures.size();
        // Ends the whole draw measurement, not just this block: the medians stay 0 and main prints
        // no draw lines.
        if (capture.unsupported) return false;

        // One glFinish closes the block, so the time includes the rasterising of all 60 frames and
        // the cost of waiting is spread over them: 90 ms for the block is recorded as 1.5 ms a
        // frame.
        auto rendererBlock = [&] {
            const Clock::time_point t = Clock::now();
            for (int i = 0; i < kBlock; ++i) drawOnce(b);
            glFinish();
            r.push_back(msSince(t) / kBlock);
        };
        // Every other block the raw loop goes first, so that neither gains
        // from its place.
        if (block % 2 == 0) rendererBlock();
        // The raw loop changes bindings, programs and switches that the renderer does not know
        // about. The state is saved here and put back after the inner scope, so the renderer's
        // next frame finds what it left.
        const bench::GlSnapshot saved = bench::gl_spy::snapshot();
        {
            // Lives in its own scope so that its programs and buffers are deleted before the saved
            // state is restored.
            bench::RawFloor floor;
            std::string why;
            if (!floor.init(capture, why)) {
                std::fprintf(stderr, "hosehall-bench: %s\n", why.c_str());
                return false;
            }
            for (bool alphaTest : {false, true}) {
                floor.begin(alphaTest);
                // Waits for the buffer uploads and state changes of the set-up, so they are not
                // counted in the first timed block.
                glFinish();
                if (!alphaTest) {
                    // A frame after a frame, as the renderer's counted one is.
                    floor.drawFrame();
                    // Counting starts at the second frame because the first sends what differs
                    // from begin()'s state, while a later one sends what differs from the end of
                    // the frame before it.
                    const long long c = bench::gl_spy::calls();
                    bench::gl_spy::setCounting(true);
                    floor.drawFrame();
                    bench::gl_spy::setCounting(false);
                    out.rawCalls = bench::gl_spy::calls() - c;
                    glFinish();
                }
                const Clock::time_point t = Clock::now();
                for (int i = 0; i < kBlock; ++i) floor.drawFrame();
                glFinish();
                (alphaTest ? alpha : raw).push_back(msSince(t) / kBlock);
            }
        }
        bench::gl_spy::restore(saved);
        if (block % 2 == 1) {
            drawOnce(b);  // the renderer's state sent again, as the raw loop's was
            glFinish();
            rendererBlock();
        }
    }
    out.renderer = median(r);
    out.raw = median(raw);
    out.rawAlpha = median(alpha);
    std::vector<double> ratio, ratioAlpha;
    // Each block adds one value to r, raw and alpha, so equal indices belong to the same block.
    // The median of ratios differs from the ratio of medians: renderer {2, 6, 3} against raw {1,
    // 2, 3} gives ratios {2, 3, 1} and so 2, where the medians alone would give 3 / 2 = 1.5.
    for (size_t i = 0; i < r.size(); ++i) {
        ratio.push_back(r[i] / raw[i]);
        ratioAlpha.push_back(r[i] / alpha[i]);
    }
    out.ratio = median(ratio);
    out.ratioAlpha = median(ratioAlpha);
    return true;
}

// --- frames as the runner draws them ---------------------------------------------------

// Ticks and draws `frames` frames (or plays --during for as long); false if
// nothing drew. `samples` gets the resident size every 10 s of game.
bool playFrames(Bench& b, int frames, size_t& first, std::vector<long long>* samples = nullptr) {
    std::vector<bench::FrameRecord>& rec = b.meter->records();
    // Callers get an index and not an iterator, because the record list grows while frames are
    // played and may move.
    first = rec.size();
    size_t sampled = 0;
    b.meter->restart();
    // A --during command may draw several frames, so the run can end with more than `frames`
    // records; callers therefore count from `first` to the end of the list.
    while (rec.size() - first < static_cast<size_t>(frames) && !b.session->ended()) {
        const size_t had = rec.size();
        if (b.during.commands.empty()) b.session->frames(1);
        else b.playDuring();
        if (rec.size() == had) break;  // nothing draws (paused)
        if (samples && (rec.size() - first) / 600 > sampled) {
            // 600 frames are 10 s at 60 a second, and the division rounds down. If one command
            // jumps from frame 590 to 1900, a single sample is taken and the counter goes to 3, so
            // missed marks are not made up for.
            sampled = (rec.size() - first) / 600;
            samples->push_back(bench::residentBytes());
        }
    }
    return rec.size() > first;
}

// The tick alone: frames ticked with the drawing off, so that nothing the
// rasteriser does beside it (its threads, what they leave of the caches)
// counts as the game's.
void measureTick(Bench& b) {
    std::vector<bench::FrameRecord>& rec = b.meter->records();
    b.renderer()->setDrawing(false);
    b.meter->setFinishEachFrame(false);
    size_t first = 0;
    const bool ticked = playFrames(b, 300, first);
    // Both switches go back before the early return, so the measurements after this one draw and
    // wait again even when nothing was ticked.
    b.meter->setFinishEachFrame(true);
    b.renderer()->setDrawing(true);
    if (!ticked) return;
    std::vector<double> tick;
    for (size_t i = first; i < rec.size(); ++i) tick.push_back(rec[i].tickUs);
    std::printf("tick (%zu frames, drawing off): median %.2f us, worst %.1f us\n", tick.size(), median(tick),
                *std::max_element(tick.begin(), tick.end()));
}

void measureSteady(Bench& b) {
    std::vector<bench::FrameRecord>& rec = b.meter->records();
    // Counting covers the whole run, ticks included, which is why the figure printed can exceed
    // the renderer's calls in the draw section.
    bench::gl_spy::setCounting(true);
    size_t first = 0;
    const bool drew = playFrames(b, 300, first);
    bench::gl_spy::setCounting(false);
    if (!drew) return;
    std::vector<double> allocs, bytes, calls;
    long long allocFrames = 0, allocTotal = 0;
    for (size_t i = first; i < rec.size(); ++i) {
        allocs.push_back(double(rec[i].allocations));
        bytes.push_back(double(rec[i].allocatedBytes));
        calls.push_back(double(rec[i].glCalls));
        // The comparison adds 0 or 1, so this counts the frames that allocated at all. Allocations
        // of 0, 3, 0 and 5 are reported as 8 in all, in 2 of 4 frames, with a median of 3.
        allocFrames += rec[i].allocations > 0;
        allocTotal += rec[i].allocations;
    }
    const size_t n = rec.size() - first;
    std::printf("steady: %zu frames ticked and drawn\n", n);
    std::printf("  C++ allocations a frame: median %.0f (%.0f bytes); %lld in all, in %lld of %zu frames\n",
                median(allocs), median(bytes), allocTotal, allocFrames, n);
    std::printf("  GL calls a frame (tick and draw): median %.0f\n", median(calls));
}

void measureMemory(Bench& b) {
    // The runner does not wait for each frame, and waiting here would change how much work, and so
    // memory, is in flight.
    b.meter->setFinishEachFrame(false);
    const long long rss0 = bench::residentBytes(), anon0 = bench::anonymousBytes(), heap0 = bench::heapInUseBytes();
    size_t first = 0;
    std::vector<long long> samples;
    playFrames(b, b.options.frames, first, &samples);
    // Read before the glFinish below, so the end figures show memory as it stands while frames may
    // still be queued.
    const long long rss1 = bench::residentBytes(), anon1 = bench::anonymousBytes(), heap1 = bench::heapInUseBytes();
    glFinish();
    b.meter->setFinishEachFrame(true);
    const size_t n = b.meter->records().size() - first;
    if (n == 0) return;
    // Starts from the reading at the end, as a short run has no samples; the one taken before the
    // run is not part of the maximum.
    long long most = rss1;
    std::string every;
    for (long long r : samples) {
        most = std::max(most, r);
        char item[32];
        std::snprintf(item, sizeof item, " %.0f", mib(r));
        every += item;
    }
    // The rate divides growth by drawn time: 30 MiB more after 1200 frames, which are 20 s, prints
    // as 1.50 MiB a second.
    std::printf("memory over %zu frames drawn as the runner draws them (%.0f s of game): resident %.1f -> %.1f MiB "
                "(most %.1f), %.2f MiB a drawn second; of no file %.1f -> %.1f MiB; heap in use %.1f -> %.1f MiB\n",
                n, n / 60.0, mib(rss0), mib(rss1), mib(most), mib(rss1 - rss0) / (n / 60.0), mib(anon0), mib(anon1),
                mib(heap0), mib(heap1));
    if (!every.empty()) std::printf("  resident every 10 s of game (MiB):%s\n", every.c_str());
}

// --- scene changes over and over ----------------------------------------------------------

void measureRebuilds(Bench& b, const runner::ParseResult& rebuild) {
    std::vector<bench::FrameRecord>& rec = b.meter->records();
    std::vector<double> change, worst;
    std::vector<long long> rss, anon, heap;
    const long long rss0 = bench::residentBytes(), anon0 = bench::anonymousBytes(), heap0 = bench::heapInUseBytes();
    for (int i = 0; i < b.options.rebuilds; ++i) {
        const size_t first = rec.size();
        // A round that is cut short is not recorded, but the complete rounds before it are still
        // reported.
        if (!b.play(rebuild.commands)) break;
        // `leave` is the slowest frame with a scene change and `most` the slowest of all. A script
        // that changes no scene leaves the first at 0.
        double leave = 0, most = 0;
        for (size_t k = first; k < rec.size(); ++k) {
            const double ms = (rec[k].tickUs + rec[k].drawUs) / 1000;
            most = std::max(most, ms);
            if (rec[k].sceneChange) leave = std::max(leave, ms);
        }
        change.push_back(leave);
        worst.push_back(most);
        rss.push_back(bench::residentBytes());
        anon.push_back(bench::anonymousBytes());
        heap.push_back(bench::heapInUseBytes());
    }
    // Also guards the front(), back() and max_element calls below, which need at least one round.
    if (change.empty()) return;
    const long long rssMost = *std::max_element(rss.begin(), rss.end());
    std::printf("rebuilds: %zu\n", change.size());
    std::printf("  scene change (the frame the old scene leaves and the new is built): median %.1f ms, worst %.1f ms, "
                "first %.1f ms\n",
                median(change), *std::max_element(change.begin(), change.end()), change.front());
    std::printf("  worst frame of a rebuild: median %.1f ms, worst %.1f ms\n", median(worst),
                *std::max_element(worst.begin(), worst.end()));
    // Growth is taken from the first rebuild and not from before it, so that what is allocated
    // just once on the first round does not look like a leak: 100 MiB after the first and 104
    // after the last print as +4.0 %.
    std::printf("  memory: resident %.1f MiB before, %.1f after the first, %.1f after the last (most %.1f, %+.1f %% "
                "from the first); of no file %.1f -> %.1f -> %.1f MiB (%+.1f %%); heap in use %.1f -> %.1f -> %.1f MiB\n",
                mib(rss0), mib(rss.front()), mib(rss.back()), mib(rssMost),
                100.0 * double(rss.back() - rss.front()) / double(rss.front()), mib(anon0), mib(anon.front()),
                mib(anon.back()), 100.0 * double(anon.back() - anon.front()) / double(anon.front()), mib(heap0),
                mib(heap.front()), mib(heap.back()));
    std::string every;
    // Index 9 is the tenth rebuild, so the default 40 rounds give four readings and fewer than ten
    // give none.
    for (size_t i = 9; i < rss.size(); i += 10) {
        char item[32];
        std::snprintf(item, sizeof item, " %.0f", mib(rss[i]));
        every += item;
    }
    if (!every.empty()) std::printf("  resident after every 10th rebuild (MiB):%s\n", every.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for before anything is parsed, so help is printed even beside options that would be
    // refused.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::printf("%s%s%s", kUsage, runner::kSessionOptionsHelp, kOwnOptions);
            return 0;
        }
    Bench b;
    std::string problem;
    // This first pass serves to check the command line and find the script's name; its other
    // values are replaced by the merged ones below.
    if (!readOptions(args, "", b.options, problem)) return usage(problem);
    if (b.options.script.empty()) return usage("no script given");
    // The script's own defaults first, then the command line again over them.
    Options merged;
    // Later readings overwrite earlier ones: a script with --frames 600 run with --frames 100
    // measures 100 frames. Paths from the script are joined to its folder, those from the command
    // line are not.
    if (!readOptions(argsLines(b.options.script), folderOf(b.options.script), merged, problem) ||
        !readOptions(args, "", merged, problem))
        return usage(problem);
    b.options = merged;
    // Nothing reads the trace back: long runs keep none of it.
    b.options.session.keepTrace = false;

    runner::ParseResult setup, rebuild;
    // All scripts are parsed before a context or a game exists, so a mistake in any of them ends
    // the run early with code 2.
    if (!load(b.options.script, setup)) return 2;
    if (!b.options.rebuild.empty() && !load(b.options.rebuild, rebuild)) return 2;
    if (!b.options.during.empty() && !load(b.options.during, b.during)) return 2;

    // Has to come before the context is created, because Mesa's software rasteriser reads the
    // variable when it starts up. The final 1 lets the option win over a value already in the
    // environment.
    if (b.options.threads > 0) setenv("LP_NUM_THREADS", std::to_string(b.options.threads).c_str(), 1);
    const engine::Size size = b.options.session.windowSize;
    b.gfx = engine::gl::HeadlessRenderer::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!b.gfx) {
        std::fprintf(stderr, "hosehall-bench: no GLES 2 context\n");
        return 1;
    }
    b.meter = std::make_unique<bench::FrameMeter>(b.renderer());
    // Room for 65536 records up front, so that the list does not reallocate in the middle of a
    // measured frame until a run goes beyond that.
    b.meter->records().reserve(1u << 16);
    b.session = std::make_unique<engine::HeadlessSession>(b.options.session);
    bench::FrameMeter* meter = b.meter.get();
    // Set before start(), so that scenes entered while the game starts are noted too. The sink
    // holds a plain pointer to the meter, which Bench keeps alive.
    b.session->setTraceSink([meter](const std::string& line) {
        // Drops the first word of the trace line: "12 enter Title" leaves "enter Title". Without a
        // space, find gives npos, adding 1 wraps to 0, and the whole line is kept.
        const std::string kind = line.substr(line.find(' ') + 1);
        if (kind.rfind("enter ", 0) == 0 || kind.rfind("exit ", 0) == 0) meter->noteSceneChange();
    });
    if (!b.session->start(gameStartHook)) {
        std::fprintf(stderr, "hosehall-bench: the game could not start\n");
        return 1;
    }
    b.gfx->attach();
    // From here on the director draws through the meter, which is what fills the records the
    // measurements read.
    engine::Director::getInstance()->setRenderer(b.meter.get());
    b.session->setShotHandler([&b](const std::string& file) { return b.gfx->saveScreenshot(file); });

    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("hosehall-bench %s: %dx%d, %s, rasteriser threads %s\n", b.options.script.c_str(),
                int(size.width), int(size.height), reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                threads ? threads : "(driver's default)");

    if (!b.play(setup.commands)) {
        if (!b.failed) std::fprintf(stderr, "hosehall-bench: the game quit during the script\n");
        return 1;
    }
    reportSceneChanges(b.meter->records(), 0);
    // Flushed after each section so that finished figures are not lost if a later one crashes.
    std::fflush(stdout);

    DrawFigures d;
    if (measureDraw(b, d)) {
        std::printf("draw, ms a frame (median of %d blocks of 60): renderer %.3f, raw GL %.3f: ratio %.3f\n",
                    b.options.blocks, d.renderer, d.raw, d.ratio);
        std::printf("  raw GL with the alpha-test line %.3f: ratio %.3f\n", d.rawAlpha, d.ratioAlpha);
        std::printf("  a frame: %d draw calls, %zu quads from %zu pictures; GL calls: renderer %lld, raw GL %lld: "
                    "ratio %.2f\n",
                    d.drawCalls, d.quads, d.textures, d.rendererCalls, d.rawCalls,
                    double(d.rendererCalls) / double(d.rawCalls));
    }
    std::fflush(stdout);
    if (!rebuild.commands.empty()) measureRebuilds(b, rebuild);
    std::fflush(stdout);
    measureTick(b);
    measureSteady(b);
    std::fflush(stdout);
    measureMemory(b);
    // The last flush is needed for the output to appear when it goes to a file or pipe, as _Exit
    // does not promise to write out stdio buffers.
    std::fflush(stdout);
    // The process ends here, as the runner's does.
    b.session->setTraceSink({});
    // Skips the destructors of Bench and of static objects, so nothing is torn down. The code is 1
    // if any command failed, even though the figures were printed.
    std::_Exit(b.failed ? 1 : 0);
}
