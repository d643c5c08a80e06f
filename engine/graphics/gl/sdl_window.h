#pragma once
// The desktop window: SDL2 with a GLES 2 context (through EGL, which Mesa
// under X11 needs for GLES) with the buffers the game asks for (8-bit RGBA,
// 24-bit depth, 8-bit stencil).
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/platform/application.h"

struct SDL_Window;

namespace engine::gl {

class SdlWindow {
public:
    // Null (and one log line saying why) when there is no display or no
    // GLES 2 context. SDL's video subsystem is started here and stopped when
    // the window goes.
    // A context with fewer bits than asked for is used, with a log line.
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width, int height, bool fullscreen,
                                             const GLContextAttrs& attrs = {});
    ~SdlWindow();

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    // The drawable size in pixels, which can exceed the window size on
    // high-density screens.
    Size pixelSize() const;
    // The window size in screen coordinates, which mouse events use.
    Size windowSize() const;
    void swap();
    // Why the last create() failed (empty after success).
    static const std::string& lastError();
    // Whether SDL's video driver shows a window someone can see: not one
    // of the stand-ins SDL falls back to without a display, unless the
    // user asked for it by name (`requested`, SDL_VIDEODRIVER).
    static bool isVisibleDriver(const std::string& driver, const char* requested);

private:
    SdlWindow() = default;
    bool init(const std::string& title, int width, int height, bool fullscreen, const GLContextAttrs& attrs,
              std::string& why);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace engine::gl
