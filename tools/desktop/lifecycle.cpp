#include "lifecycle.h"

#include "desktop_input.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace desktop {

bool Lifecycle::handle(const SDL_WindowEvent& e) {
    const bool was = background_;
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        go(true, "the window lost the focus");
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        go(true, "the window was minimised");
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        go(false, "the window has the focus");
        break;
    case SDL_WINDOWEVENT_RESTORED:
        go(false, "the window was restored");
        break;
    default:
        break;
    }
    return was != background_;
}

void Lifecycle::go(bool away, const char* why) {
    engine::Application* app = engine::Application::getInstance();
    if (away == background_ || !app) return;
    background_ = away;
    engine::Audio& audio = engine::Audio::get();
    const bool musicBefore = audio.isBackgroundMusicPlaying();
    if (away) {
        // A finger held when the window went away is never let go.
        input_.cancelAll();
        app->didEnterBackground();
    } else {
        app->willEnterForeground();
    }
    const bool musicAfter = audio.isBackgroundMusicPlaying();
    const char* music = musicBefore == musicAfter ? (musicAfter ? "the music plays on" : "no music plays")
                        : musicAfter              ? "the music resumes"
                                                  : "the music pauses";
    engine::log("hosehall: %s: %s (%s)", why, away ? "in the background" : "back in the foreground", music);
}

}  // namespace desktop
