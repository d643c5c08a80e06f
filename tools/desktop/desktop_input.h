#pragma once
// The window's mouse, touch screen and keyboard as the game's input: the
// left button is one finger, each finger on a touch screen another, Escape
// and Backspace the back key, every other key its own code. While the
// full-screen video shows, it lies over the game as on a phone: a click, a
// touch or the back key stops it, and the game sees none of them.
#include <map>

#include <SDL.h>

namespace desktop {

class DesktopInput {
public:
    // Queues what the event means for the game; true if it was input.
    bool handle(const SDL_Event& e);
    // Lets every finger go (the window lost focus with a button held).
    void cancelAll();

    static int gameKeyCode(SDL_Keycode key);

private:
    int fingerId(SDL_FingerID finger, bool allocate);
    // True when the event went to the showing video instead of the game.
    static bool takenByVideo(const SDL_Event& e);

    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger -> our touch id (1, 2, ...)
};

}  // namespace desktop
