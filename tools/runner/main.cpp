// hosehall-run: plays a script of touches, keys and waits against the game on
// a virtual clock and prints what happens, one trace line an event.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/gl/headless_renderer.h"
#include "engine/platform/headless_session.h"
#include "engine/scene/director.h"
#include "game_entry.h"
#include "script.h"
#include "script_player.h"
#include "session_options.h"

namespace {

const char* kUsage =
    "usage: hosehall-run [options] SCRIPT\n"
    "Plays SCRIPT (a file, or - for standard input) on a virtual clock and prints a trace line an event;\n"
    "docs/trace-format.md has the script's commands and the trace.\n";

const char* kOwnOptions =
    "  --shots DIR            where a script's relative shot files go (default: the current folder)\n"
    "  --help                 print this text\n"
    "Exit status: 0 when the script ran; 1 when the game or its drawing did not start, or a shot or\n"
    "the trace could not be written; 2 for a bad option or script (nothing run).\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "hosehall-run: %s; see --help\n", problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    engine::HeadlessOptions options;
    std::string scriptPath, shotsDir;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s%s%s", kUsage, runner::kSessionOptionsHelp, kOwnOptions);
            return 0;
        }
        std::string problem;
        runner::OptionRead read = runner::readSessionOption(args, i, options, problem);
        if (read == runner::OptionRead::Bad) return usage(problem);
        if (read == runner::OptionRead::Taken) continue;
        if (arg == "--shots") {
            if (++i >= args.size()) return usage("--shots needs a folder");
            shotsDir = args[i];
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            return usage("unknown option " + arg);
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            return usage("only one script");
        }
    }
    if (scriptPath.empty()) return usage("no script given");
    // Every line is printed as it comes: none is kept, however long the run.
    options.keepTrace = false;
    if (!options.assets.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.assets, ec)) {
            std::fprintf(stderr, "hosehall-run: the asset folder %s does not exist\n", options.assets.c_str());
            return 2;
        }
    }

    runner::ParseResult script;
    std::string unreadable;
    if (!runner::loadScript(scriptPath, script, unreadable)) {
        std::fprintf(stderr, "hosehall-run: %s\n", unreadable.c_str());
        return 2;
    }
    if (!script.error.empty()) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return 2;
    }

    // Drawing costs time: only a script that takes screenshots draws. The
    // renderer outlives the session, whose textures it holds on the GPU.
    std::unique_ptr<engine::gl::HeadlessRenderer> renderer;
    bool wantsShots = false;
    for (const runner::Command& c : script.commands) wantsShots |= c.name == "shot";
    if (wantsShots) {
        renderer = engine::gl::HeadlessRenderer::create(static_cast<int>(options.windowSize.width),
                                                        static_cast<int>(options.windowSize.height));
        if (!renderer) {
            std::fprintf(stderr, "hosehall-run: no GLES 2 context for screenshots\n");
            return 1;
        }
    }

    engine::HeadlessSession session(options);
    session.setTraceSink([](const std::string& line) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
    });
    if (!session.start(gameStartHook)) {
        std::fprintf(stderr, "hosehall-run: the game could not start\n");
        return 1;
    }
    if (renderer) {
        renderer->attach();
        session.setShotHandler([&renderer](const std::string& file) {
            // Until the first frame, show the scene as it stands.
            if (engine::Director::getInstance()->ticks() == 0) renderer->drawNow();
            return renderer->saveScreenshot(file);
        });
    }

    int status = 0;
    for (const runner::Command& c : script.commands) {
        if (session.ended()) break;
        std::string failure;
        runner::Played played = runner::playCommand(session, c, shotsDir, failure);
        if (played == runner::Played::Failed) {
            // What the script was for did not happen: it stops there.
            std::fflush(stdout);
            std::fprintf(stderr, "hosehall-run: %s:%d: %s\n", runner::scriptName(scriptPath).c_str(), c.line,
                         failure.c_str());
            status = 1;
        }
        if (played != runner::Played::Next) break;
    }
    // The process ends here: taking the game down is not part of its story.
    session.setTraceSink({});
    // A trace that did not reach its file (a full disk) is no run to trust.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "hosehall-run: could not write the trace to standard output\n");
        status = 1;
    }
    return status;
}
