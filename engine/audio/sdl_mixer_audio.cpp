#include "engine/audio/sdl_mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/shortfall.h"

namespace engine {

namespace {
constexpr int kChannels = 32;

// The sound library's ALSA backend prints its complaints to standard error
// itself (eight lines when there is no sound card). Those of the thread that
// opens the device go to our log instead, where --verbose shows them; those
// of SDL's device watcher, which ALSA would keep quiet itself (a handler of
// our own stands in for that), are dropped. The library is only looked up
// where SDL has loaded it, never loaded for this.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHandler = int (*)(AlsaErrorHandler handler);

std::atomic<std::thread::id> alsaLogThread;

void alsaToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    if (std::this_thread::get_id() != alsaLogThread.load()) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    log("audio: ALSA %s:%d (%s) %s%s%s", file ? file : "?", line, function ? function : "?", text,
        err ? ": " : "", err ? std::strerror(std::abs(err)) : "");
}

// Returns the library's handle when the handler was set (null otherwise).
void* routeAlsaErrors() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return nullptr;
    auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (!set) {
        dlclose(alsa);
        return nullptr;
    }
    alsaLogThread = std::this_thread::get_id();
    set(alsaToLog);
    return alsa;
}

void restoreAlsaErrors(void* alsa) {
    if (!alsa) return;
    if (auto set = reinterpret_cast<AlsaSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(nullptr);
    dlclose(alsa);
}

}  // namespace

struct SdlMixerAudio::Impl {
    std::string root;
    bool sdlAudio = false;  // the SDL audio subsystem is ours to quit
    bool device = false;
    std::map<std::string, Mix_Chunk*> chunks;  // null: could not be loaded
    std::vector<unsigned> channelOwner = std::vector<unsigned>(kChannels, 0);
    void* alsa = nullptr;  // held while its errors come to our log
    Shortfall unplayable{"sound", "sounds", "stay silent"};
    Mix_Music* music = nullptr;
    std::string musicPath;
    bool musicLoop = false;
    bool musicSounding = false;  // a track was started and not stopped since
    int volume = MIX_MAX_VOLUME;

    std::string resolve(const std::string& path) const {
        if (root.empty() || (!path.empty() && path[0] == '/')) return path;
        return root.back() == '/' ? root + path : root + "/" + path;
    }

    // A file that is not there is told apart from one that cannot be
    // decoded. `loader` is given the resolved path.
    template <typename Load>
    auto load(const std::string& path, const char* what, Load loader) -> decltype(loader("")) {
        const std::string file = resolve(path);
        SDL_RWops* there = SDL_RWFromFile(file.c_str(), "rb");
        if (!there) {
            cannotLoad(path, what, /*missing=*/true, SDL_GetError());
            return nullptr;
        }
        SDL_RWclose(there);
        auto loaded = loader(file.c_str());
        if (!loaded) cannotLoad(path, what, /*missing=*/false, Mix_GetError());
        return loaded;
    }

    // Each path named once in the log; the player is told once a kind.
    void cannotLoad(const std::string& path, const char* what, bool missing, const char* why) {
        if (unplayable.add(path, missing)) log("audio: cannot load %s %s (%s); it stays silent", what, path.c_str(), why);
    }

    Mix_Chunk* chunk(const std::string& path) {
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* c = load(path, "sound", [](const char* file) { return Mix_LoadWAV(file); });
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
    const char* noDevice = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        noDevice = SDL_GetError();
    } else {
        impl_->sdlAudio = true;
        // Once SDL has loaded ALSA (its device list before this, ALSA keeps quiet itself).
        impl_->alsa = routeAlsaErrors();
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) noDevice = Mix_GetError();
    }
    if (noDevice) {
        log("audio: cannot open the sound device (%s)", noDevice);
        warn("no sound device: playing silently");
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
    restoreAlsaErrors(impl_->alsa);
    impl_->unplayable.tell();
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
        impl_->music = impl_->load(path, "music", [](const char* file) { return Mix_LoadMUS(file); });
        if (!impl_->music) {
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
