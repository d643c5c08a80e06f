#pragma once
// The desktop program's sound: effects and music through SDL2_mixer.
//
// Paths are the game's relative asset paths ("snd/bell.mp3"), resolved
// against the asset root. A sound that cannot be loaded stays silent: the log
// names each path once, the player is warned at the first one and told how
// many there were when the backend goes (at the program's end). With no audio
// device at all, one warning and silence. Effects ignore pitch (the game
// always plays at pitch 1).
#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace engine {

class SdlMixerAudio : public AudioBackend {
public:
    explicit SdlMixerAudio(std::string assetRoot);
    ~SdlMixerAudio() override;

    // False when the device could not be opened (everything is then silent).
    bool hasDevice() const;

    void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    bool musicEnded() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
