// hosehall: the game in a desktop window, on the real clock, with sound.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "desktop_input.h"
#include "lifecycle.h"
#include "engine/audio/audio.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/base/asset_root.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/shortfall.h"
#include "engine/graphics/gl/gl_renderer.h"
#include "engine/graphics/gl/sdl_window.h"
#include "engine/graphics/sprite_frame_cache.h"
#include "engine/graphics/texture_cache.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/video_player.h"
#include "game_entry.h"
#include "options.h"

#ifndef HH_PLACEHOLDER_ASSETS
#define HH_PLACEHOLDER_ASSETS ""
#endif
#ifndef HH_RUNNER_PATH
#define HH_RUNNER_PATH "hosehall-run"
#endif
#ifndef HH_DESKTOP_PATH
#define HH_DESKTOP_PATH "hosehall"
#endif

// Under the sanitizers: SDL's X11, sound and D-Bus parts keep memory past
// SDL_Quit (a bare SDL program that opens and closes a window shows the same),
// some of it in libraries already unloaded, so no suppression can name it.
// The engine's own leaks are caught by the test programs, which open no window.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

const char* const kTitle = "Mivos Hosehall";

int noDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "hosehall: there is no display to open a window on (%s).\n"
                 "Run it from a desktop session, or play the game headless with the runner, e.g.\n"
                 "    printf 'wait 9\\nshot title.png\\ntree\\n' | %s --shots . -\n"
                 "which plays the logo and the intro, saves the title as title.png and prints\n"
                 "its node tree (docs/trace-format.md has the script commands). Or under Xvfb:\n"
                 "    xvfb-run -a -s '-screen 0 1024x768x24' %s\n",
                 why.c_str(), HH_RUNNER_PATH, HH_DESKTOP_PATH);
    return 1;
}

bool displayNamed() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (driver && *driver) || (x11 && *x11) || (wayland && *wayland);
}

// The settings file's folder is made when missing (by the store, which also
// says why when it cannot keep the settings there).
void openStore(const std::string& chosen) {
    std::string file = chosen.empty() ? desktop::defaultStoreFile() : chosen;
    if (file.empty()) {
        engine::warn("hosehall: no home folder; settings are not kept after this run");
        engine::Settings::get().useMemory();
        return;
    }
    engine::Settings::get().useFile(file);
}

class Shots {
public:
    explicit Shots(engine::gl::GlRenderer* r) : renderer_(r) {}
    // F12: a numbered file in the current folder. The player pressed a key
    // for it, so the answer is printed whatever the log shows.
    void saveNumbered() {
        for (int n = 1; n < 10000; ++n) {
            std::string name = engine::format("hosehall-shot-%d.png", n);
            if (!std::filesystem::exists(name)) {
                if (save(name)) {
                    std::printf("hosehall: saved the screenshot %s\n", name.c_str());
                    std::fflush(stdout);
                }
                return;
            }
        }
    }
    // False, and said on standard error, when it could not be written.
    bool save(const std::string& file) {
        if (renderer_->saveScreenshot(file)) return true;
        std::fprintf(stderr, "hosehall: could not write the screenshot %s\n", file.c_str());
        return false;
    }

private:
    engine::gl::GlRenderer* renderer_;
};

}  // namespace

int main(int argc, char** argv) {
    desktop::Options opt;
    std::string problem;
    if (!desktop::parseOptions(argc, argv, opt, problem)) {
        std::fprintf(stderr, "hosehall: %s; see --help\n", problem.c_str());
        return 2;
    }
    if (opt.help) {
        std::fputs(desktop::kUsage, stdout);
        return 0;
    }
    engine::setLogVerbose(opt.verbose);
    if (!displayNamed()) return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");

    std::string assets = opt.assets.empty() ? HH_PLACEHOLDER_ASSETS : opt.assets;
    std::error_code ec;
    if (!assets.empty() && !std::filesystem::is_directory(assets, ec)) {
        std::fprintf(stderr, "hosehall: the asset folder %s does not exist\n", assets.c_str());
        return 2;
    }
    engine::setAssetRoot(assets);

    openStore(opt.store);
    auto mixer = std::make_unique<engine::SdlMixerAudio>(engine::assetRoot());
    engine::Audio::get().setBackend(std::move(mixer));
    engine::setHost(std::make_unique<engine::DesktopHost>(opt.lang));
    // Nothing else would end the stand-in video here: it ends after its length.
    engine::VideoPlayer::setEndsByItself(true);

    // The host's order: the start hook, the context attributes, the window
    // with them, then launching finished.
    gameStartHook();
    engine::Application* app = engine::Application::getInstance();
    if (!app) {
        std::fprintf(stderr, "hosehall: the game did not start (no application)\n");
        return 1;
    }
    app->initGLContextAttrs();

    // Without a display there is nothing else to do.
    std::unique_ptr<engine::gl::SdlWindow> window =
        engine::gl::SdlWindow::create(kTitle, opt.width, opt.height, opt.fullscreen,
                                      engine::Application::getGLContextAttrs());
    if (!window) return noDisplay(engine::gl::SdlWindow::lastError());
    std::unique_ptr<engine::gl::GlRenderer> renderer = engine::gl::GlRenderer::create();
    if (!renderer) {
        std::fprintf(stderr, "hosehall: GLES 2 drawing does not work on this display\n");
        return 1;
    }
    auto pixels = [&] {
        engine::Size p = window->pixelSize();
        renderer->setScreen(0, int(p.width), int(p.height));
    };
    pixels();

    engine::Director* director = engine::Director::getInstance();
    engine::View view(kTitle, window->windowSize());
    director->setOpenGLView(&view);
    director->setRenderer(renderer.get());
    if (!app->didFinishLaunching()) {
        std::fprintf(stderr, "hosehall: the game did not finish launching\n");
        return 1;
    }

    desktop::DesktopInput input;
    desktop::Lifecycle lifecycle(input);
    Shots shots(renderer.get());
    bool quit = false;
    bool shotWanted = false;
    int status = 0;
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto next = Clock::now();
    long long framesRun = 0;
    const long long shotFrame = opt.shotAfter >= 0 ? static_cast<long long>(opt.shotAfter * 60 + 0.5) : -1;

    while (!quit && !director->hasEnded()) {
        SDL_Event e;
        bool redraw = false;
        // In the background nothing moves: sleep until something happens.
        bool have = lifecycle.inBackground() ? SDL_WaitEventTimeout(&e, 100) : SDL_PollEvent(&e);
        while (have) {
            switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    view.setFrameSize(window->windowSize());
                    pixels();
                    redraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    redraw = true;
                    break;
                default:
                    // The time away counts for nothing.
                    if (lifecycle.handle(e.window) && !lifecycle.inBackground()) next = Clock::now();
                    break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_F12) {
                    // Taken from the next frame drawn: what the window
                    // shows after a swap is not ours to read back.
                    if (e.type == SDL_KEYDOWN && !e.key.repeat) shotWanted = true;
                    break;
                }
                [[fallthrough]];
            default:
                // Away, the game takes no input: its loop has stopped.
                if (!lifecycle.inBackground()) input.handle(e);
                break;
            }
            have = SDL_PollEvent(&e);
        }
        if (quit) break;

        if (lifecycle.inBackground()) {
            // The loop is stopped and the window keeps its last picture;
            // the touches let go on the way out still reach the game.
            director->frame();
            if ((redraw || shotWanted) && director->getRunningScene()) {
                renderer->drawFrame(director->getRunningScene());
                if (shotWanted) shots.saveNumbered();
                shotWanted = false;
                window->swap();
            }
            continue;
        }

        // Whole frames of 1/60 s on the real clock; after a stall, at most
        // a few to catch up, and only the last of them is drawn.
        auto now = Clock::now();
        int due = 0;
        while (next <= now && due < 5) {
            next += step;
            ++due;
        }
        if (next <= now) next = now + step;
        if (due == 0) {
            if (redraw && director->getRunningScene()) {
                renderer->drawFrame(director->getRunningScene());
                window->swap();
            }
            auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count();
            if (wait > 1) SDL_Delay(static_cast<Uint32>(wait - 1));
            continue;
        }
        for (int i = 0; i < due && !director->hasEnded(); ++i) {
            renderer->setDrawing(i == due - 1 || framesRun + 1 == shotFrame);
            engine::FrameClock::advance();
            director->frame();
            ++framesRun;
            if (framesRun == shotFrame) {
                // The shot is what a --shot run is for: it ends there.
                status = shots.save(opt.shotFile) ? 0 : 1;
                quit = true;
                break;
            }
            if (shotWanted && i == due - 1) {
                shots.saveNumbered();
                shotWanted = false;
            }
        }
        renderer->setDrawing(true);
        window->swap();
    }

    // Down in the order things were made: the game, the drawing, the sound.
    engine::Settings::get().flush();
    director->setRenderer(nullptr);
    engine::Director::purge();
    delete app;
    // Cached pictures give their GL names back while the context lives.
    engine::SpriteFrameCache::purge();
    engine::TextureCache::purge();
    renderer.reset();
    window.reset();
    engine::Audio::get().setBackend(nullptr);
    SDL_Quit();
    // What could not be shown or played, counted, now that the run is over.
    engine::tellShortfalls();
    return status;
}
