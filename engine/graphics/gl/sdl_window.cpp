/*
 * Opens an SDL window with a GLES 2 context and presents its frames. create runs init, which works
 * in a fixed order: video subsystem, driver check, GL attributes, window, context. If a step
 * fails, the half-built object is destroyed, its destructor undoes the steps that succeeded, and
 * the reason is kept for lastError. That text is shared by all windows, and each create call
 * clears it first.
 */
#include "engine/graphics/gl/sdl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <strings.h>

#include "engine/base/log.h"

namespace engine::gl {

namespace {
// A function-local static is built on first use, so it is ready even if called during static
// initialisation.
std::string& errorText() {
    static std::string text;
    return text;
}
}  // namespace

const std::string& SdlWindow::lastError() { return errorText(); }

// A driver asked for by name counts as visible whatever it is: "dummy" passes when requested, but
// not when SDL falls back to it. Names are compared without regard to case.
bool SdlWindow::isVisibleDriver(const std::string& driver, const char* requested) {
    if (requested && *requested) return true;  // the user's own choice
    return strcasecmp(driver.c_str(), "offscreen") != 0 && strcasecmp(driver.c_str(), "dummy") != 0 &&
           strcasecmp(driver.c_str(), "evdev") != 0;
}

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, int width, int height, bool fullscreen,
                                             const GLContextAttrs& attrs) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    std::string why;
    errorText().clear();
    if (!w->init(title, width, height, fullscreen, attrs, why)) {
        errorText() = why;
        engine::log("window: %s", why.c_str());
        return nullptr;
    }
    return w;
}

bool SdlWindow::init(const std::string& title, int width, int height, bool fullscreen, const GLContextAttrs& attrs,
                     std::string& why) {
    // Without EGL, SDL asks GLX for a GLES config and Mesa under X11 refuses.
    SDL_SetHint("SDL_VIDEO_X11_FORCE_EGL", "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("SDL video does not start: ") + SDL_GetError();
        return false;
    }
    // Set only once the subsystem has started, so the destructor quits it only if this window
    // started it.
    videoStarted_ = true;
    // With no display to reach, SDL quietly falls back to a driver that
    // shows nothing, and the game would run unseen. Only asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || !isVisibleDriver(driver, std::getenv("SDL_VIDEODRIVER"))) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        why = engine::format("none answers at DISPLAY=%s, WAYLAND_DISPLAY=%s",
                             display && *display ? display : "(unset)", wayland && *wayland ? wayland : "(unset)");
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so setting them later
    // would not change this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const struct {
        SDL_GLattr attr;
        int bits;
        const char* name;
    } buffers[] = {{SDL_GL_RED_SIZE, attrs.red, "red"},       {SDL_GL_GREEN_SIZE, attrs.green, "green"},
                   {SDL_GL_BLUE_SIZE, attrs.blue, "blue"},    {SDL_GL_ALPHA_SIZE, attrs.alpha, "alpha"},
                   {SDL_GL_DEPTH_SIZE, attrs.depth, "depth"}, {SDL_GL_STENCIL_SIZE, attrs.stencil, "stencil"}};
    for (const auto& b : buffers) SDL_GL_SetAttribute(b.attr, b.bits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        why = std::string("cannot open a window (") + SDL_GetError() + ")";
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        why = std::string("no GLES 2 context (") + SDL_GetError() + ")";
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // Clipping needs the stencil; say so when the display gave less.
    for (const auto& b : buffers) {
        // SDL treats the sizes as minimums, so more bits than asked for is fine. Asking for 8
        // stencil bits and getting 0 logs a line but doesn't fail.
        int got = 0;
        if (SDL_GL_GetAttribute(b.attr, &got) == 0 && got < b.bits)
            engine::log("window: the context has %d %s bits, not the %d asked for", got, b.name, b.bits);
    }
    // Vsync where offered; the frame loop keeps its own 60 Hz pace anyway.
    SDL_GL_SetSwapInterval(1);
    return true;
}

// Size in real pixels, as a viewport needs. On a high-density display it can exceed windowSize: a
// window 800 wide may have 1600 pixels across.
Size SdlWindow::pixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

Size SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

// Reverse order of creation: the context needs its window, and both need the video subsystem. Each
// check lets a window whose init failed early pass through.
SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::gl
