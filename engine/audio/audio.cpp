/*
 * Keeps the game's view of sound apart from whatever produces it. Audio hands out effect ids,
 * tracks the music state and volume, and forwards calls to the current backend. RecordingAudio,
 * the backend from the start, turns calls into text lines for its observer. A finished track is
 * noticed only when isBackgroundMusicPlaying asks the backend.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

Audio& Audio::get() {
    static Audio instance;
    return instance;
}

Audio::Audio() : backend_(std::make_unique<RecordingAudio>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudio>();
    // The new backend has not been given the old track, so resuming must not report it as playing.
    music_ = Music::Stopped;
    // The volume is one value for the whole run, whichever backend sounds it.
    if (volume_ != 1) backend_->setMusicVolume(volume_);
}

unsigned Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Incremented before use, so the first id is 1. The caller gets an id even if the backend
    // plays nothing.
    unsigned id = ++lastEffect_;
    backend_->playEffect(id, path, loop, pitch, pan, gain);
    return id;
}

void Audio::stopEffect(unsigned id) {
    // Ids never handed out are nobody's; the backend sorts out the stale ones.
    if (id == 0 || id > lastEffect_) return;
    backend_->stopEffect(id);
}

void Audio::stopAllEffects() { backend_->stopAllEffects(); }

void Audio::playBackgroundMusic(const std::string& path, bool loop) {
    backend_->playMusic(path, loop);
    music_ = Music::Playing;
}

void Audio::stopBackgroundMusic() {
    backend_->stopMusic();
    music_ = Music::Stopped;
}

void Audio::pauseBackgroundMusic() {
    backend_->pauseMusic();
    // Pausing while stopped leaves the state alone; otherwise a later resume would claim that
    // music plays.
    if (music_ == Music::Playing) music_ = Music::Paused;
}

void Audio::resumeBackgroundMusic() {
    backend_->resumeMusic();
    if (music_ == Music::Paused) music_ = Music::Playing;
}

void Audio::setBackgroundMusicVolume(float volume) {
    // The clamped value is what the getter returns: 1.5 is stored as 1.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->setMusicVolume(volume_);
}

bool Audio::isBackgroundMusicPlaying() {
    if (music_ == Music::Playing && backend_->musicEnded()) music_ = Music::Stopped;
    return music_ == Music::Playing;
}

// --- the recording backend ----------------------------------------------------

void RecordingAudio::report(const std::string& line) {
    if (observer_) observer_(line);
}

void RecordingAudio::playEffect(unsigned id, const std::string& path, bool, float, float, float) {
    // Kept until stopped, for one-shot effects too. Loop, pitch, pan and gain are left out of the
    // trace.
    effects_.insert(id);
    report(format("sfx %s %u", path.c_str(), id));
}

void RecordingAudio::stopEffect(unsigned id) {
    effects_.erase(id);
    report(format("sfx-stop %u", id));
}

void RecordingAudio::stopAllEffects() {
    effects_.clear();
    report("sfx-stop-all");
}

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    music_ = path;
    report(format("bgm %s %s", path.c_str(), loop ? "loop" : "once"));
}

void RecordingAudio::stopMusic() {
    music_.clear();
    report("bgm-stop");
}

// The path stays set while paused; only stopping clears it.
void RecordingAudio::pauseMusic() { report("bgm-pause"); }
void RecordingAudio::resumeMusic() { report("bgm-resume"); }

void RecordingAudio::setMusicVolume(float volume) {
    report(format("bgm-volume %g", static_cast<double>(volume)));
}

}  // namespace engine
