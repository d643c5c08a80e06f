#pragma once
// The desktop window: SDL2 with a GLES 2 context (through EGL, which Mesa
// under X11 needs for GLES), 8-bit RGBA, 24-bit depth, 8-bit stencil.
#include <memory>
#include <string>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace engine::gl {

class SdlWindow {
public:
    // Null (and one log line saying why) when there is no display or no
    // GLES 2 context. SDL's video subsystem is started here and stopped when
    // the window goes.
    static std::unique_ptr<SdlWindow> create(const std::string& title, int width, int height, bool fullscreen);
    ~SdlWindow();

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    unsigned windowId() const;
    // The drawable size in pixels, which can exceed the window size on
    // high-density screens.
    Size pixelSize() const;
    // The window size in screen coordinates, which mouse events use.
    Size windowSize() const;
    void swap();
    // Why the last create() failed (empty after success).
    static const std::string& lastError();

private:
    SdlWindow() = default;
    bool init(const std::string& title, int width, int height, bool fullscreen, std::string& why);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace engine::gl
