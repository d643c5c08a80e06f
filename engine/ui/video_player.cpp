#include "engine/ui/video_player.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

namespace {
std::vector<VideoPlayer*>& registry() {
    static std::vector<VideoPlayer*> players;
    return players;
}
const char* kEventKey = "video-player-events";
}  // namespace

VideoPlayer::VideoPlayer() { registry().push_back(this); }

VideoPlayer::~VideoPlayer() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

VideoPlayer* VideoPlayer::create() { return createAutoreleased<VideoPlayer>(); }

bool VideoPlayer::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void VideoPlayer::play() {
    if (file_.empty()) {
        log("warning: video player: no file to play");
        return;
    }
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    queue(EventType::PLAYING);
}

void VideoPlayer::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    queue(EventType::PAUSED);
}

void VideoPlayer::resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    queue(EventType::PLAYING);
}

void VideoPlayer::stop() {
    if (state_ != State::Playing && state_ != State::Paused) return;
    state_ = State::Stopped;
    position_ = 0;
    queue(EventType::STOPPED);
}

void VideoPlayer::seekTo(float seconds) { position_ = seconds > 0 ? seconds : 0; }

void VideoPlayer::queue(EventType e) {
    // Like a platform player, state changes are reported a moment later,
    // not from inside the call that made them.
    pending_.push_back(static_cast<int>(e));
    if (!isScheduled(kEventKey)) scheduleOnce([this](float) { flush(); }, 0, kEventKey);
}

void VideoPlayer::flush() {
    RefPtr<VideoPlayer> keep(this);
    std::vector<int> events;
    events.swap(pending_);
    for (int code : events) deliver(code);
}

void VideoPlayer::deliver(int code) {
    RefPtr<VideoPlayer> keep(this);
    EventCallback cb = listener_;  // the listener may replace itself
    if (cb) cb(this, code);
}

void VideoPlayer::raiseOnLive(int code) {
    std::vector<RefPtr<VideoPlayer>> players;
    for (VideoPlayer* p : registry()) players.emplace_back(p);
    for (auto& p : players) {
        // A listener before may have removed this one from the stage.
        if (!p->isRunning()) continue;
        switch (code) {
        case 0: p->state_ = State::Playing; break;
        case 1: p->state_ = State::Paused; break;
        case 2: p->state_ = State::Stopped; break;
        case 3: p->state_ = State::Completed; break;
        default: break;
        }
        p->deliver(code);
    }
}

std::vector<VideoPlayer*> VideoPlayer::livePlayers() { return registry(); }

void VideoPlayer::onExit() {
    // Leaving the stage ends playback quietly: nobody is there to be told.
    if (state_ == State::Playing || state_ == State::Paused) state_ = State::Stopped;
    pending_.clear();
    Node::onExit();
}

const char* videoStateName(VideoPlayer::State s) {
    switch (s) {
    case VideoPlayer::State::Idle: return "idle";
    case VideoPlayer::State::Playing: return "playing";
    case VideoPlayer::State::Paused: return "paused";
    case VideoPlayer::State::Stopped: return "stopped";
    case VideoPlayer::State::Completed: return "completed";
    }
    return "?";
}

}  // namespace engine
