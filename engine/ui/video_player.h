#pragma once
// The full-screen video player node (the title's brand video).
//
// We decode no video: the stand-in keeps the player's state and reports it
// to its listener, "playing" at the frame after play() starts it. The
// runner's `video CODE` raises an event on every live player by hand; the
// desktop lets a playing video end by itself after its file's length
// (setEndsByItself). A full-screen player lies over the whole screen, above
// the scene, as a phone's video view lies over the game.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class VideoPlayer : public Node {
public:
    enum class EventType { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3 };
    enum class State { Idle, Playing, Paused, Stopped, Completed };
    using EventCallback = std::function<void(Ref* player, int code)>;

    static VideoPlayer* create();
    bool init() override;

    void setFileName(const std::string& file) { file_ = file; }
    const std::string& getFileName() const { return file_; }
    void setFullScreenEnabled(bool on) { fullScreen_ = on; }
    bool isFullScreenEnabled() const { return fullScreen_; }
    void setKeepAspectRatioEnabled(bool on) { keepAspect_ = on; }
    bool isKeepAspectRatioEnabled() const { return keepAspect_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    void play();
    void pause();
    void resume();
    void stop();
    void seekTo(float seconds);
    float getCurrentTime() const { return position_; }
    bool isPlaying() const { return state_ == State::Playing; }
    State getState() const { return state_; }

    // One listener, as the title sets it; a new one replaces the old.
    void addEventListener(EventCallback callback) { listener_ = std::move(callback); }

    // Raises `code` on every player on the stage (the runner's `video CODE`):
    // the player's state follows the code and its listener runs. Safe when a
    // listener removes this or another player.
    static void raiseOnLive(int code);
    // Every player that exists now, in order of creation.
    static std::vector<VideoPlayer*> livePlayers();
    // The full-screen player on the stage that is playing or paused, which
    // takes the screen and the touches from the game; null if none.
    static VideoPlayer* shownFullScreen();

    // Off (the default, for the runner and the tests), a video plays until
    // it is told otherwise. On, it completes by itself once its file's
    // length has played (videoFileSeconds, or 5 s when that is unknown).
    static void setEndsByItself(bool on);

    void onExit() override;

    VideoPlayer();
    ~VideoPlayer() override;

private:
    void queue(EventType e);
    void deliver(int code);
    void flush();
    // Sets the end of playback running (setEndsByItself), or stops it.
    void scheduleEnd();
    void cancelEnd();

    std::string file_;
    bool fullScreen_ = false;
    bool keepAspect_ = false;
    bool enabled_ = true;
    State state_ = State::Idle;
    float position_ = 0;
    long long playingSince_ = 0;  // the director's tick when playback last started
    EventCallback listener_;
    std::vector<int> pending_;
};

const char* videoStateName(VideoPlayer::State s);

// The length of an MP4 file (its movie header's duration), read from a few
// box headers without reading the file through; 0 when it cannot be told.
// `path` is an asset path.
double videoFileSeconds(const std::string& path);

}  // namespace engine
