#include "desktop_input.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/ui/video_player.h"

namespace desktop {

namespace {

engine::InputQueue* queue() { return engine::Director::getInstance()->getInputQueue(); }

// Window coordinates (origin top-left) to design points.
engine::Vec2 fromWindow(int x, int y) {
    return engine::Director::getInstance()->convertToGL(engine::Vec2(float(x), float(y)));
}

// Touch coordinates are 0..1 of the window.
engine::Vec2 fromTouch(float x, float y) {
    engine::Director* d = engine::Director::getInstance();
    engine::Size visible = d->getVisibleSize();
    return engine::Vec2(x * visible.width, (1 - y) * visible.height);
}

constexpr int kMouseFinger = 0;

}  // namespace

int DesktopInput::gameKeyCode(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return engine::kKeyBack;
    return static_cast<int>(key);
}

int DesktopInput::fingerId(SDL_FingerID finger, bool allocate) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The smallest id no finger down holds.
    int id = 1;
    for (;;) {
        bool taken = false;
        for (auto& [f, used] : fingers_)
            if (used == id) taken = true;
        if (!taken) break;
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

bool DesktopInput::takenByVideo(const SDL_Event& e) {
    engine::VideoPlayer* video = engine::VideoPlayer::shownFullScreen();
    if (!video) return false;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
        video->stop();
        return true;
    case SDL_KEYDOWN:
        return gameKeyCode(e.key.keysym.sym) == engine::kKeyBack;
    case SDL_KEYUP:
        if (gameKeyCode(e.key.keysym.sym) != engine::kKeyBack) return false;
        video->stop();
        return true;
    default:
        return false;
    }
}

bool DesktopInput::handle(const SDL_Event& e) {
    if (takenByVideo(e)) return true;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touch screens also send made-up mouse events; the fingers count.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) return false;
        mouseDown_ = true;
        queue()->pushTouch(kMouseFinger, engine::TouchPhase::Began, fromWindow(e.button.x, e.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
        queue()->pushTouch(kMouseFinger, engine::TouchPhase::Moved, fromWindow(e.motion.x, e.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
        mouseDown_ = false;
        queue()->pushTouch(kMouseFinger, engine::TouchPhase::Ended, fromWindow(e.button.x, e.button.y));
        return true;
    case SDL_FINGERDOWN: {
        int id = fingerId(e.tfinger.fingerId, true);
        queue()->pushTouch(id, engine::TouchPhase::Began, fromTouch(e.tfinger.x, e.tfinger.y));
        return true;
    }
    case SDL_FINGERMOTION: {
        int id = fingerId(e.tfinger.fingerId, false);
        if (id < 0) return false;
        queue()->pushTouch(id, engine::TouchPhase::Moved, fromTouch(e.tfinger.x, e.tfinger.y));
        return true;
    }
    case SDL_FINGERUP: {
        int id = fingerId(e.tfinger.fingerId, false);
        if (id < 0) return false;
        fingers_.erase(e.tfinger.fingerId);
        queue()->pushTouch(id, engine::TouchPhase::Ended, fromTouch(e.tfinger.x, e.tfinger.y));
        return true;
    }
    case SDL_KEYDOWN:
        if (e.key.repeat) return false;
        queue()->pushKey(gameKeyCode(e.key.keysym.sym), true);
        return true;
    case SDL_KEYUP:
        queue()->pushKey(gameKeyCode(e.key.keysym.sym), false);
        return true;
    default:
        return false;
    }
}

void DesktopInput::cancelAll() {
    if (mouseDown_) queue()->pushTouch(kMouseFinger, engine::TouchPhase::Cancelled, {});
    mouseDown_ = false;
    for (auto& [finger, id] : fingers_) queue()->pushTouch(id, engine::TouchPhase::Cancelled, {});
    fingers_.clear();
}

}  // namespace desktop
