#pragma once
// The full-screen video player node (the title's brand video).
//
// We decode no video: the stand-in keeps the player's state and reports it
// to its listener, "playing" at the frame after play() starts it. The front
// ends decide what the window shows; the runner's `video CODE` raises an
// event on every live player by hand.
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

    void onExit() override;

    VideoPlayer();
    ~VideoPlayer() override;

private:
    void queue(EventType e);
    void deliver(int code);
    void flush();

    std::string file_;
    bool fullScreen_ = false;
    bool keepAspect_ = false;
    bool enabled_ = true;
    State state_ = State::Idle;
    float position_ = 0;
    EventCallback listener_;
    std::vector<int> pending_;
};

const char* videoStateName(VideoPlayer::State s);

}  // namespace engine
