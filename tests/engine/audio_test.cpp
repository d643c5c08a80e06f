// The simple audio engine as the game and the trace see it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/audio/audio.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/base/log.h"

namespace {

using engine::Audio;
using engine::RecordingAudio;

// Puts a RecordingAudio behind the Audio object for each test and gathers the lines it reports in
// `lines`. Audio::get() is shared by all tests in the process, so whatever a test sets on it has
// to be undone in TearDown.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<RecordingAudio>([this](const std::string& l) { lines.push_back(l); });
        // The plain pointer is taken before the move gives the backend away. It is good only until
        // the next setBackend call.
        recording = backend.get();
        Audio::get().setBackend(std::move(backend));
    }
    void TearDown() override {
        // The volume belongs to the shared Audio object, so a test that ended at 0.3 would
        // otherwise hand that value to the next one.
        Audio::get().setBackgroundMusicVolume(1);
        // The recorder's callback writes into this fixture, so the recorder has to go before the
        // fixture does.
        Audio::get().setBackend(nullptr);
    }

    std::vector<std::string> lines;
    RecordingAudio* recording = nullptr;
};

// Walks one Audio through a chain of calls and checks after each one both the playing state and
// what reached the recorder.
TEST_F(AudioTest, MusicPlaysOnlyWhileNeitherPausedNorStopped) {
    Audio& a = Audio::get();
    struct Step {
        std::function<void()> call;
        bool playing;
        const char* line;
    };
    // The steps build on each other and cannot be reordered: the resume after the second pause
    // plays again only because a track was started earlier, while the resume after the stop finds
    // none.
    const std::vector<Step> steps = {
        {[&] { a.resumeBackgroundMusic(); }, false, "bgm-resume"},  // nothing to resume
        {[&] { a.playBackgroundMusic("snd/bgm_title.mp3", true); }, true, "bgm snd/bgm_title.mp3 loop"},
        {[&] { a.pauseBackgroundMusic(); }, false, "bgm-pause"},
        {[&] { a.pauseBackgroundMusic(); }, false, "bgm-pause"},
        {[&] { a.resumeBackgroundMusic(); }, true, "bgm-resume"},
        {[&] { a.playBackgroundMusic("snd/alarm.mp3", false); }, true, "bgm snd/alarm.mp3 once"},
        {[&] { a.stopBackgroundMusic(); }, false, "bgm-stop"},
        {[&] { a.resumeBackgroundMusic(); }, false, "bgm-resume"},  // a stopped track stays stopped
        {[&] { a.playBackgroundMusic("snd/bgm_title.mp3", true); }, true, "bgm snd/bgm_title.mp3 loop"},
        {[&] { a.pauseBackgroundMusic(); }, false, "bgm-pause"},
        {[&] { a.playBackgroundMusic("snd/night.mp3", true); }, true, "bgm snd/night.mp3 loop"},  // replaces, plays
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        // Cleared before each call, so a step must report exactly one line. This holds for calls
        // that change nothing too, such as the second pause.
        lines.clear();
        steps[i].call();
        EXPECT_EQ(a.isBackgroundMusicPlaying(), steps[i].playing);
        EXPECT_EQ(lines, std::vector<std::string>{steps[i].line});
    }
}

TEST_F(AudioTest, VolumeIsOneValueCarriedToTheNextTrack) {
    Audio& a = Audio::get();
    a.setBackgroundMusicVolume(0.3f);
    a.playBackgroundMusic("snd/a.mp3", true);
    a.playBackgroundMusic("snd/b.mp3", true);
    EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), 0.3f);
    // 7 lies above the range and is cut to 1, and both the getter and the recorded line show the
    // cut value.
    a.setBackgroundMusicVolume(7);
    EXPECT_FLOAT_EQ(a.getBackgroundMusicVolume(), 1);
    // There is no volume line between the two tracks: starting a track neither resets the volume
    // nor reports it again.
    EXPECT_EQ(lines, (std::vector<std::string>{"bgm-volume 0.3", "bgm snd/a.mp3 loop", "bgm snd/b.mp3 loop",
                                               "bgm-volume 1"}));
}

TEST_F(AudioTest, EffectIdsAreNeverReusedAndStaleStopsHarmNoOne) {
    Audio& a = Audio::get();
    unsigned first = a.playEffect("snd/bell.wav");
    unsigned second = a.playEffect("snd/water.mp3", true);
    EXPECT_GE(first, 1u);
    // Numbers are handed out one after another from a shared count, so only their relation can be
    // checked. The first value depends on the effects played earlier in the process.
    EXPECT_EQ(second, first + 1);

    a.stopEffect(first);
    a.stopEffect(first);   // already stopped
    a.stopEffect(0);       // never handed out
    a.stopEffect(second + 100);
    // Of the four stops only the first took anything away; the looping water effect must survive
    // the other three.
    EXPECT_EQ(recording->playingEffects(), std::set<unsigned>{second});

    a.stopAllEffects();
    EXPECT_TRUE(recording->playingEffects().empty());
    // A new backend (the front end switching) does not restart the count.
    Audio::get().setBackend(nullptr);
    // With no backend installed playEffect still returns a fresh number, but nothing is recorded,
    // which is why the list below has no line for it.
    unsigned third = a.playEffect("snd/bell.wav");
    EXPECT_GT(third, second);

    const std::string f = std::to_string(first), s = std::to_string(second);
    // Stopping the first effect twice leaves two lines, while the stops for 0 and for second + 100
    // leave none: numbers that were never handed out are dropped before they are recorded.
    EXPECT_EQ(lines, (std::vector<std::string>{"sfx snd/bell.wav " + f, "sfx snd/water.mp3 " + s, "sfx-stop " + f,
                                               "sfx-stop " + f, "sfx-stop-all"}));
}

// A backend whose track without loop has come to its end.
class EndedMusic : public RecordingAudio {
public:
    // Reports the end at once, so the test needs neither a real track nor any waiting.
    bool musicEnded() override { return true; }
};

TEST_F(AudioTest, TrackWithoutLoopThatEndedIsNotPlaying) {
    // This replaces the recorder from SetUp, so `recording` must not be used in this test. The new
    // backend is made without a callback and `lines` stays empty.
    Audio::get().setBackend(std::make_unique<EndedMusic>());
    Audio::get().playBackgroundMusic("snd/fanfare.mp3", false);
    EXPECT_FALSE(Audio::get().isBackgroundMusicPlaying());
    // Resume must not bring an ended track back, although it was never stopped by a call.
    Audio::get().resumeBackgroundMusic();
    EXPECT_FALSE(Audio::get().isBackgroundMusicPlaying());
}

// Writes the smallest file a WAV decoder accepts as sound: a 44-byte header followed by the
// samples. Here data is 2205 * 2 = 4410 bytes, so the size field after RIFF is 36 + 4410 = 4446,
// which counts everything behind the first 8 bytes.
void writeWav(const std::string& path) {
    const uint32_t rate = 22050, samples = 2205;  // 0.1 s of silence, mono 16 bit
    const uint32_t data = samples * 2;
    // Both helpers write the number's bytes as they lie in memory, which matches the little-endian
    // fields of WAV on a little-endian machine.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4); u32(o, 36 + data); o.write("WAVEfmt ", 8);
    // The format chunk in the order WAV fixes: its length 16, PCM, one channel, the rate, bytes
    // per second (22050 * 2 = 44100), bytes per sample frame, bits per sample.
    u32(o, 16); u16(o, 1); u16(o, 1); u32(o, rate); u32(o, rate * 2); u16(o, 2); u16(o, 16);
    o.write("data", 4); u32(o, data);
    std::string zeros(data, '\0');
    o.write(zeros.data(), zeros.size());
}

// What the desktop shows of sounds it cannot play: quiet, a warning a kind as
// the first one fails and a count a kind at the end; verbose, a line naming
// each path once and the counts.
TEST(SdlMixerAudioTest, PlaysWhatExistsAndTellsOfSoundsItCannotPlayOnceAKind) {
    // Has to be set before the first SdlMixerAudio is made, since SDL picks its driver when audio
    // is opened. The dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process number keeps test runs going on at the same time out of each other's folder.
    const std::string root = ::testing::TempDir() + "hh-audio-assets-" + std::to_string(getpid());
    std::filesystem::create_directories(root + "/snd");
    writeWav(root + "/snd/bell.wav");
    // This file exists but holds no audio, so it fails while being read and is counted apart from
    // files that are missing.
    std::ofstream(root + "/snd/broken.wav") << "no sound in here";
    // Plays one fixed script of calls against a fresh backend and returns the lines logged
    // meanwhile, so the quiet and the verbose run differ in nothing but the flag.
    auto play = [&root](bool verbose) {
        std::vector<std::string> logs;
        engine::setLogVerbose(verbose);
        engine::setLogSink([&](const std::string&, const std::string& line) { logs.push_back(line); });
        Audio::get().setBackend(std::make_unique<engine::SdlMixerAudio>(root));
        Audio& a = Audio::get();
        unsigned bell = a.playEffect("snd/bell.wav");
        a.playEffect("snd/missing.mp3");
        a.playEffect("snd/missing.mp3");
        a.playEffect("snd/broken.wav");
        a.playEffect("snd/broken.wav");
        a.stopEffect(bell);
        a.stopEffect(bell);
        a.playBackgroundMusic("snd/bell.wav", true);
        a.pauseBackgroundMusic();
        a.resumeBackgroundMusic();
        EXPECT_TRUE(a.isBackgroundMusicPlaying());
        // Missing music goes into the same kind as missing effects, so in the quiet run it raises
        // the count but gives no second warning.
        a.playBackgroundMusic("snd/gone.mp3", true);
        a.playBackgroundMusic("snd/gone.mp3", true);
        a.stopAllEffects();
        // The backend goes while the sink still collects, so the counts it logs at its end land in
        // `logs`.
        Audio::get().setBackend(nullptr);
        engine::setLogVerbose(true);
        // The sink before this one holds a reference to the local `logs`, so it has to be replaced
        // before the lambda returns.
        engine::setLogSink([](const std::string&, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
        return logs;
    };
    const std::vector<std::string> quiet = play(false), verbose = play(true);
    std::filesystem::remove_all(root);

    // Where even the dummy device cannot open: that one warning and silence.
    if (quiet.size() == 1) {
        EXPECT_EQ(quiet[0], "no sound device: playing silently");
        return;
    }
    // Paths are counted, not attempts: missing.mp3 and gone.mp3 make 2 and broken.wav makes 1,
    // although each was asked for twice.
    EXPECT_EQ(quiet, (std::vector<std::string>{
                         "sounds missing from the asset folder stay silent (the first: snd/missing.mp3)",
                         "sounds the game could not read stay silent (the first: snd/broken.wav)",
                         "2 sounds missing from the asset folder",
                         "1 sound the game could not read",
                     }));
    for (const char* path : {"snd/missing.mp3", "snd/broken.wav", "snd/gone.mp3"}) {
        int named = 0;
        for (const std::string& line : verbose)
            if (line.rfind("audio: cannot load", 0) == 0 && line.find(path) != std::string::npos) ++named;
        EXPECT_EQ(named, 1) << path;
    }
    // Three lines that name a path and the two counts; the quiet run's warnings by kind do not
    // appear here.
    EXPECT_EQ(verbose.size(), 3u + 2u);
    EXPECT_EQ(verbose.back(), quiet.back());
}

}  // namespace
