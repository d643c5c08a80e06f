#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/base/log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
}

struct SdlMixerAudio::Impl {
    std::string root;
    bool sdlAudio = false;  // the SDL audio subsystem is ours to quit
    bool device = false;
    std::map<std::string, Mix_Chunk*> chunks;  // null: could not be loaded
    std::vector<unsigned> channelOwner = std::vector<unsigned>(kChannels, 0);
    std::set<std::string> warned;
    Mix_Music* music = nullptr;
    std::string musicPath;
    bool musicLoop = false;
    bool musicSounding = false;  // a track was started and not stopped since
    int volume = MIX_MAX_VOLUME;

    std::string resolve(const std::string& path) const {
        if (root.empty() || (!path.empty() && path[0] == '/')) return path;
        return root.back() == '/' ? root + path : root + "/" + path;
    }

    void warnOnce(const std::string& path, const char* what) {
        if (!warned.insert(path).second) return;
        log("audio: cannot load %s %s (%s); it stays silent", what, path.c_str(), Mix_GetError());
    }

    Mix_Chunk* chunk(const std::string& path) {
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        // Opened here so that a missing file is reported as such, not as a
        // decoding failure.
        SDL_RWops* file = SDL_RWFromFile(resolve(path).c_str(), "rb");
        Mix_Chunk* c = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
        if (!c) warnOnce(path, "sound");
        chunks[path] = c;
        return c;
    }

    void freeMusic() {
        if (!music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
        musicPath.clear();
    }
};

SdlMixerAudio::SdlMixerAudio(std::string assetRoot) : impl_(std::make_unique<Impl>()) {
    impl_->root = std::move(assetRoot);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound (%s); the game plays silently", SDL_GetError());
        return;
    }
    impl_->sdlAudio = true;
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the sound device (%s); the game plays silently", Mix_GetError());
        return;
    }
    impl_->device = true;
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(impl_->volume);
}

SdlMixerAudio::~SdlMixerAudio() {
    if (impl_->device) {
        Mix_HaltChannel(-1);
        impl_->freeMusic();
        for (auto& entry : impl_->chunks)
            if (entry.second) Mix_FreeChunk(entry.second);
        Mix_CloseAudio();
    }
    if (impl_->sdlAudio) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlMixerAudio::hasDevice() const { return impl_->device; }

void SdlMixerAudio::playEffect(unsigned id, const std::string& path, bool loop, float, float pan,
                               float gain) {
    if (!impl_->device) return;
    Mix_Chunk* c = impl_->chunk(path);
    if (!c) return;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy: this one is dropped
    impl_->channelOwner[static_cast<size_t>(channel)] = id;
    pan = std::clamp(pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(255 * std::min(1.0f, 1 - pan));
    auto right = static_cast<Uint8>(255 * std::min(1.0f, 1 + pan));
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel, static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void SdlMixerAudio::stopEffect(unsigned id) {
    if (!impl_->device) return;
    // A channel that has since been given to another effect has another owner,
    // so a stale id never cuts someone else's sound.
    for (int ch = 0; ch < kChannels; ++ch) {
        unsigned& owner = impl_->channelOwner[static_cast<size_t>(ch)];
        if (owner != id) continue;
        if (Mix_Playing(ch)) Mix_HaltChannel(ch);
        owner = 0;
    }
}

void SdlMixerAudio::stopAllEffects() {
    if (!impl_->device) return;
    Mix_HaltChannel(-1);
    std::fill(impl_->channelOwner.begin(), impl_->channelOwner.end(), 0u);
}

void SdlMixerAudio::playMusic(const std::string& path, bool loop) {
    if (!impl_->device) return;
    if (impl_->music && impl_->musicPath == path) {
        Mix_HaltMusic();
    } else {
        impl_->freeMusic();
        impl_->music = Mix_LoadMUS(impl_->resolve(path).c_str());
        if (!impl_->music) {
            impl_->warnOnce(path, "music");
            impl_->musicSounding = false;
            return;
        }
        impl_->musicPath = path;
    }
    impl_->musicLoop = loop;
    impl_->musicSounding = Mix_PlayMusic(impl_->music, loop ? -1 : 0) == 0;
    Mix_VolumeMusic(impl_->volume);
}

void SdlMixerAudio::stopMusic() {
    if (!impl_->device) return;
    Mix_HaltMusic();
    impl_->musicSounding = false;
}

void SdlMixerAudio::pauseMusic() {
    if (impl_->device) Mix_PauseMusic();
}

void SdlMixerAudio::resumeMusic() {
    if (impl_->device) Mix_ResumeMusic();
}

void SdlMixerAudio::setMusicVolume(float volume) {
    impl_->volume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    if (impl_->device) Mix_VolumeMusic(impl_->volume);
}

bool SdlMixerAudio::musicEnded() {
    if (!impl_->device || !impl_->musicSounding || impl_->musicLoop) return false;
    return !Mix_PlayingMusic() && !Mix_PausedMusic();
}

}  // namespace engine
