#pragma once
// The simple audio engine: sound effects with ids, and one background track.
//
// `Audio` owns what the game can ask about (effect ids, whether music plays,
// its volume); the backend the front end chooses only makes the sound. The
// default backend records the calls (the headless runner and tests); the
// desktop program sets SdlMixerAudio.
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace engine {

// What a backend has to do. Ids come from Audio; a backend must treat an id
// that no longer plays (or never did) as nothing to do.
class AudioBackend {
public:
    virtual ~AudioBackend();
    virtual void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // 0..1; kept by the backend for every later track.
    virtual void setMusicVolume(float volume) = 0;
    // True once a track played with loop off has run to its end. A track that
    // never sounded (no device, missing file) has not ended.
    virtual bool musicEnded() { return false; }
};

class Audio {
public:
    static Audio& get();

    // Null means the recording backend with no observer. The music state
    // starts over (stopped); effect ids keep counting, so none is reused.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // A new run in the same process (each headless session: the runner, a
    // test) numbers its effects from 1 again, as a new process would. Only
    // between runs, when nothing holds an id of the last one any more.
    void restartEffectIds() { lastEffect_ = 0; }

    // Returns the effect's id: 1 for the first, never 0, never reused.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    void stopEffect(unsigned id);  // an id that no longer plays does nothing
    void stopAllEffects();

    // Replaces the current track.
    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // One value for every track, clamped to 0..1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return volume_; }
    // True only while a track plays: false when stopped, paused, or a track
    // without loop has ended.
    bool isBackgroundMusicPlaying();

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

private:
    Audio();

    enum class Music { Stopped, Playing, Paused };

    std::unique_ptr<AudioBackend> backend_;
    unsigned lastEffect_ = 0;
    Music music_ = Music::Stopped;
    float volume_ = 1;
};

// The backend of the headless runner and the tests: no sound, every call
// reported as one trace text ("sfx PATH ID", "bgm PATH loop", ...).
class RecordingAudio : public AudioBackend {
public:
    using Observer = std::function<void(const std::string& line)>;
    explicit RecordingAudio(Observer observer = {}) : observer_(std::move(observer)) {}

    void setObserver(Observer observer) { observer_ = std::move(observer); }
    // Effects started and not yet stopped (a recording never ends on its own).
    const std::set<unsigned>& playingEffects() const { return effects_; }
    const std::string& musicPath() const { return music_; }

    void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

private:
    void report(const std::string& line);

    Observer observer_;
    std::set<unsigned> effects_;
    std::string music_;
};

}  // namespace engine
