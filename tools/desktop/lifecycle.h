#pragma once
// The window's comings and goings as the game's life: losing the focus or
// being minimised is going to the background (the game's loop stops, its
// music pauses), getting the focus back or being restored is coming back.
// Each change is one log line saying what became of the music, so a person
// can check it.
#include <SDL.h>

namespace desktop {

class DesktopInput;

class Lifecycle {
public:
    explicit Lifecycle(DesktopInput& input) : input_(input) {}

    // True when the event moved the game to the background or back.
    bool handle(const SDL_WindowEvent& e);
    bool inBackground() const { return background_; }

private:
    void go(bool away, const char* why);

    DesktopInput& input_;
    bool background_ = false;
};

}  // namespace desktop
