// hosehall-run: plays a script of touches, keys and waits against the game on
// a virtual clock and prints what happens, one trace line an event.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/graphics/gl/headless_renderer.h"
#include "engine/platform/headless_session.h"
#include "engine/scene/director.h"
#include "game_entry.h"
#include "game_fields.h"
#include "script.h"

namespace {

const char* kUsage =
    "usage: hosehall-run [--assets DIR] [--store FILE] [--lang CODE] [--time \"YYYY-MM-DD HH:MM:SS\"]\n"
    "                    [--without NAME[,NAME...]] [--size WxH] [--seed N] [--shots DIR] SCRIPT\n"
    "SCRIPT is a file, or - for standard input. See docs/trace-format.md.\n";

int usage(const std::string& problem) {
    std::fprintf(stderr, "hosehall-run: %s\n%s", problem.c_str(), kUsage);
    return 2;
}

bool parseSize(const std::string& text, engine::Size& out) {
    int w = 0, h = 0;
    char tail;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    return true;
}

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

void printBlock(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    engine::HeadlessOptions options;
    std::string scriptPath, shotsDir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--assets") {
            if (!value(options.assets)) return usage("--assets needs a folder");
        } else if (arg == "--store") {
            if (!value(options.storeFile)) return usage("--store needs a file");
        } else if (arg == "--lang") {
            if (!value(options.lang) || options.lang.empty()) return usage("--lang needs a language code");
        } else if (arg == "--time") {
            std::tm when{};
            if (!value(options.time) || !engine::parseLocalTime(options.time, when))
                return usage("--time needs a date and time \"YYYY-MM-DD HH:MM:SS\"");
        } else if (arg == "--without") {
            if (!value(v)) return usage("--without needs method names");
            for (auto& name : splitCommas(v)) options.without.push_back(name);
        } else if (arg == "--size") {
            if (!value(v) || !parseSize(v, options.windowSize)) return usage("--size needs WxH, such as 1024x768");
        } else if (arg == "--seed") {
            char* end = nullptr;
            if (!value(v)) return usage("--seed needs a number");
            errno = 0;
            unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || v[0] == '-' || *end != '\0' || errno != 0 || seed > UINT_MAX)
                return usage("--seed needs a whole number from 0 to 4294967295");
            options.seed = static_cast<unsigned>(seed);
        } else if (arg == "--shots") {
            if (!value(shotsDir)) return usage("--shots needs a folder");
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

    std::string text;
    if (scriptPath == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        text = all.str();
    } else {
        // A folder opens but cannot be read: that is no script either.
        std::FILE* file = std::fopen(scriptPath.c_str(), "rb");
        bool ok = file != nullptr;
        char buf[8192];
        for (size_t n; ok && (n = std::fread(buf, 1, sizeof buf, file)) > 0;) text.append(buf, n);
        if (ok && std::ferror(file)) ok = false;
        int err = errno;
        if (file) std::fclose(file);
        if (!ok) {
            std::fprintf(stderr, "hosehall-run: cannot read %s: %s\n", scriptPath.c_str(), std::strerror(err));
            return 2;
        }
    }
    runner::ParseResult script = runner::parseScript(text, scriptPath == "-" ? "<stdin>" : scriptPath);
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

    for (const runner::Command& c : script.commands) {
        if (session.ended()) break;
        const auto& n = c.numbers;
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
            if (!shotsDir.empty() && file[0] != '/') file = shotsDir + "/" + file;
            session.shot(file);
        } else if (c.name == "quit") break;
    }
    // The process ends here: taking the game down is not part of its story.
    session.setTraceSink({});
    std::fflush(stdout);
    return 0;
}
