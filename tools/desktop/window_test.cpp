// The window without a display: a clear failure, never a game running
// unseen on one of the stand-in drivers SDL falls back to.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/graphics/gl/sdl_window.h"

// SDL's video start opens a D-Bus connection whose buffers libdbus keeps
// past SDL_Quit; the leak checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

// Sets an environment variable for one test and puts it back after.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(SdlWindowTest, ADisplayThatDoesNotAnswerIsNoWindow) {
    EnvVar display("DISPLAY", ":97");  // no server there
    EnvVar wayland("WAYLAND_DISPLAY", nullptr);
    EnvVar driver("SDL_VIDEODRIVER", nullptr);
    auto window = engine::gl::SdlWindow::create("test", 320, 240, false);
    EXPECT_FALSE(window) << "a window nobody can see";
    EXPECT_NE(std::string::npos, engine::gl::SdlWindow::lastError().find("DISPLAY=:97"))
        << engine::gl::SdlWindow::lastError();
    window.reset();
    SDL_Quit();
}

}  // namespace
