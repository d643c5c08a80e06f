#pragma once
// An information window: a picture (and, if given, a movie) on a panel
// under a white veil, with a close button. It can freeze the whole game
// half a second after it comes up, until it is closed.
//
// A scene popup: create() returns a popup that holds its own reference;
// show() lays it over the scene that was running when it was made; the
// close button (or dismiss()) removes and frees it. If its scene goes away
// with the popup still up, the popup lets go of itself as it leaves the stage.
//
// Use: create(), write picturePath (and moviePath, pauseFlag = 1 if
// wanted), show().
//
// A freeze is undone by the popup that made it, whichever way it goes (the
// close button, dismiss(), leaving the stage); a popup that froze nothing
// restarts nothing, so it never wakes music or a loop that someone else
// stopped (a video playing, the app in the background).
#include <string>

#include "engine/scene/scene.h"

namespace engine {
class Ref;
class Sprite;
class MenuItemImage;
class Movie;
}  // namespace engine

class popup_info : public engine::Layer {
public:
    // Null only if the popup could not be prepared.
    static popup_info* create();

    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }

    void show();
    // Closes and frees the popup; nothing may touch it afterwards.
    void dismiss();

    // Stops the frame loop (no more drawing, actions or timers; touches are
    // still delivered, so the close button answers) and pauses the music.
    void pausegame();
    // True from pausegame() until this popup undoes it.
    bool isFrozen() const { return frozen_; }

    // The close button: a pop, then the popup closes.
    void popup_info_onClickOk(engine::Ref* sender);

    popup_info() = default;
    ~popup_info() override;
    bool init() override;
    void onExit() override;

    // Written by the creator before show().
    std::string picturePath;
    std::string moviePath;  // empty: no movie
    int pauseFlag = 0;      // 1: freeze the game 0.5 s after show()

private:
    // Starts the loop and the music again if this popup stopped them.
    void unfreeze();

    int index_ = 0;
    // Made when the popup is prepared; held until the popup is destroyed.
    engine::MenuItemImage* closeItem_ = nullptr;
    engine::Scene* scene_ = nullptr;  // remembered, not owned
    engine::Sprite* panel_ = nullptr;
    engine::Movie* movie_ = nullptr;
    bool frozen_ = false;
    bool closed_ = false;             // its own reference is already dropped
};
