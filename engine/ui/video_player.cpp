/*
 * Keeps a player's state without decoding video: each call changes state_ at once and queues an
 * event, which a zero-delay timer hands to the listener later. When ending by itself is on,
 * scheduleEnd() books the completion from the file's length and the position, and cancelEnd()
 * takes it back, adding the time played to position_. A shared registry holds every instance from
 * construction to destruction, so raiseOnLive() can drive them directly, past the queue. The last
 * part reads an MP4's length from its box headers.
 */
#include "engine/ui/video_player.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/base/asset_root.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"

namespace engine {

namespace {
// Plain pointers that own nothing: the constructor adds and the destructor removes, so an entry
// never outlives its player.
std::vector<VideoPlayer*>& registry() {
    static std::vector<VideoPlayer*> players;
    return players;
}
const char* kEventKey = "video-player-events";
const char* kEndKey = "video-player-end";
constexpr double kUnknownLength = 5.0;
bool s_endsByItself = false;

double secondsSince(long long tick) {
    return static_cast<double>(Director::getInstance()->ticks() - tick) / 60.0;
}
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
    scheduleEnd();
    queue(EventType::PLAYING);
}

void VideoPlayer::pause() {
    if (state_ != State::Playing) return;
    cancelEnd();
    state_ = State::Paused;
    queue(EventType::PAUSED);
}

void VideoPlayer::resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    scheduleEnd();
    queue(EventType::PLAYING);
}

void VideoPlayer::stop() {
    if (state_ != State::Playing && state_ != State::Paused) return;
    // Must come before the position is cleared: cancelEnd() adds the time just played to
    // position_, which would otherwise not end at 0.
    cancelEnd();
    state_ = State::Stopped;
    position_ = 0;
    queue(EventType::STOPPED);
}

void VideoPlayer::setEndsByItself(bool on) { s_endsByItself = on; }

// Books the completion for what is left to play. With a 10 s file paused after 240 ticks,
// position_ is 4 and resume() books 6 s; a file of unknown length counts as 5 s. A position past
// the end gives a delay of 0, not a negative one.
void VideoPlayer::scheduleEnd() {
    if (!s_endsByItself) return;
    double length = videoFileSeconds(file_);
    if (length <= 0) length = kUnknownLength;
    playingSince_ = Director::getInstance()->ticks();
    const float left = static_cast<float>(std::max(0.0, length - position_));
    scheduleOnce(
        [this](float) {
            state_ = State::Completed;
            position_ = 0;
            queue(EventType::COMPLETED);
        },
        left, kEndKey);
}

void VideoPlayer::cancelEnd() {
    // playingSince_ only counts while an end is booked; without this return a second call would
    // add the same stretch to position_ again.
    if (!isScheduled(kEndKey)) return;
    unschedule(kEndKey);
    position_ += static_cast<float>(secondsSince(playingSince_));
}

void VideoPlayer::seekTo(float seconds) { position_ = seconds > 0 ? seconds : 0; }

void VideoPlayer::queue(EventType e) {
    // Like a platform player, state changes are reported a moment later,
    // not from inside the call that made them.
    pending_.push_back(static_cast<int>(e));
    // One timer serves all waiting events: play() and then pause() before it fires leave 0 and 1
    // in pending_, and one flush() delivers both in that order.
    if (!isScheduled(kEventKey)) scheduleOnce([this](float) { flush(); }, 0, kEventKey);
}

void VideoPlayer::flush() {
    // A listener may drop the last other reference to the player; this one keeps it alive until
    // the loop ends.
    RefPtr<VideoPlayer> keep(this);
    std::vector<int> events;
    // Taken out before the loop, so a listener that calls play() or stop() appends to pending_ and
    // not to the vector being walked.
    events.swap(pending_);
    for (int code : events) deliver(code);
}

void VideoPlayer::deliver(int code) {
    RefPtr<VideoPlayer> keep(this);
    EventCallback cb = listener_;  // the listener may replace itself
    if (cb) cb(this, code);
}

// Walks a copied list of references, because a listener may create or destroy players and so
// change the registry during the loop. Codes outside 0 to 3 leave the state alone but still cancel
// a booked end and reach the listener.
void VideoPlayer::raiseOnLive(int code) {
    std::vector<RefPtr<VideoPlayer>> players;
    for (VideoPlayer* p : registry()) players.emplace_back(p);
    for (auto& p : players) {
        // A listener before may have removed this one from the stage.
        if (!p->isRunning()) continue;
        if (code != 0) p->cancelEnd();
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

VideoPlayer* VideoPlayer::shownFullScreen() {
    for (VideoPlayer* p : registry())
        if (p->isRunning() && p->isVisible() && p->fullScreen_ &&
            (p->state_ == State::Playing || p->state_ == State::Paused))
            return p;
    return nullptr;
}

void VideoPlayer::onExit() {
    // Leaving the stage ends playback quietly: nobody is there to be told.
    if (state_ == State::Playing || state_ == State::Paused) state_ = State::Stopped;
    cancelEnd();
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

namespace {

uint64_t bigEndian(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The boxes between `from` and `to` of an MP4 file, header by header, until
// `type` is found: true with its body's offset and size.
bool findBox(std::FILE* f, uint64_t from, uint64_t to, const char* type, uint64_t& body, uint64_t& size) {
    for (int boxes = 0; from + 8 <= to && boxes < 64; ++boxes) {
        unsigned char h[16];
        if (std::fseek(f, static_cast<long>(from), SEEK_SET) != 0 || std::fread(h, 1, 8, f) != 8) return false;
        uint64_t length = bigEndian(h, 4);
        uint64_t header = 8;
        if (length == 1) {
            if (std::fread(h + 8, 1, 8, f) != 8) return false;
            length = bigEndian(h + 8, 8);
            header = 16;
        } else if (length == 0) {
            length = to - from;  // to the end
        }
        // A length below its own header's would make `size` wrap round, and a length of 0 would
        // keep the walk in place.
        if (length < header || from + length > to) return false;
        if (std::equal(h + 4, h + 8, type)) {
            // If a 24-byte box comes first and a matching 1000-byte one follows with an 8-byte
            // header, body is 32 and size 992.
            body = from + header;
            size = length - header;
            return true;
        }
        from += length;
    }
    return false;
}

}  // namespace

double videoFileSeconds(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(assetPath(path).c_str(), "rb"), &std::fclose);
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(f.get());
    if (end <= 0) return 0;
    uint64_t moov = 0, moovSize = 0, mvhd = 0, mvhdSize = 0;
    // The second search is confined to the body of moov. Version 0 needs at least 20 bytes, since
    // its duration occupies offsets 16 to 19.
    if (!findBox(f.get(), 0, static_cast<uint64_t>(end), "moov", moov, moovSize) ||
        !findBox(f.get(), moov, moov + moovSize, "mvhd", mvhd, mvhdSize) || mvhdSize < 20)
        return 0;
    unsigned char h[32];
    const size_t want = std::min<uint64_t>(mvhdSize, sizeof h);
    if (std::fseek(f.get(), static_cast<long>(mvhd), SEEK_SET) != 0 || std::fread(h, 1, want, f.get()) != want)
        return 0;
    // Version 1 has 64-bit times and duration; version 0 32-bit ones.
    const bool wide = h[0] == 1;
    if (wide && want < 32) return 0;
    // A timescale of 600 units a second and a duration of 9000 give 15 s.
    const uint64_t timescale = bigEndian(h + (wide ? 20 : 12), 4);
    const uint64_t duration = bigEndian(h + (wide ? 24 : 16), wide ? 8 : 4);
    if (timescale == 0 || duration == 0) return 0;
    const double seconds = static_cast<double>(duration) / static_cast<double>(timescale);
    return seconds < 24 * 3600 ? seconds : 0;  // a length nobody would sit through is no length
}

}  // namespace engine
