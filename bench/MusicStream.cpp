// A looping music track must stream on less than 2% of a core. The program fails otherwise.
//
// The mixer renders into memory on the main thread, in real time, so that every other thread's time is the stream's.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "audio/SoundIds.h"
#include "audio/wyn/AudioEngine.h"
#include "engine/services/FileUtils.h"

namespace {

constexpr int kRate = 44100;
constexpr double kMostOfACore = 0.02;
constexpr int kSeconds = 20;
// 50 ms at 44,100 Hz is exactly 2,205 frames; a slice that gave a fraction would be cut short and
// render slower than real time.
constexpr std::chrono::milliseconds kSlice{50};

double cpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Must be called on the thread that renders, since it takes the caller's own time off that of the
// whole process.
double otherThreadsSeconds() { return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

}  // namespace

int main() {
    // Set before the first OpenAL call, because the library reads it when it starts up.
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto* files = engine::FileUtils::getInstance();
    files->setAssetRoot(std::filesystem::current_path() / "all");
    files->addSearchPath("res");

    // A loopback device mixes only when alcRenderSamplesSOFT is called, so no mixer thread adds to
    // the other threads' time.
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    // Pairs of attribute and value, closed by a 0. The sample buffer below must match them: two
    // floats a frame.
    const ALCint format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
    auto* audio = wyn::AudioEngine::getInstance();
    audio->initialize(device, format);
    wyn::MusicStream* stream = audio->getMusicStream(Sound::bgmName(2) + ".ogg", false);
    if (!stream) {
        std::fputs("no music to stream\n", stderr);
        return EXIT_FAILURE;
    }
    stream->play(true);

    const auto frames = static_cast<ALCsizei>(kRate * kSlice.count() / 1000);
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    const double before = otherThreadsSeconds();
    const auto start = std::chrono::steady_clock::now();
    // Deadlines count from the start, so a late wake-up does not add up over the 400 slices; the
    // next sleep is just shorter.
    for (auto due = start; due < start + std::chrono::seconds(kSeconds); due += kSlice) {
        alcRenderSamplesSOFT(device, samples.data(), frames);
        std::this_thread::sleep_until(due + kSlice);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 0.3 s of processor time over 20 s is 1.5% and passes; 0.5 s is 2.5% and fails.
    const double share = (otherThreadsSeconds() - before) / wall;
    // Asked before the engine that handed out the stream is destroyed. A stream that had stopped
    // would cost next to nothing, so a low share counts only while it plays.
    const bool playing = stream->isPlaying();
    wyn::AudioEngine::destroyInstance();

    std::printf("streaming: %.3f%% of a core over %.1f s, %s\n", 100 * share, wall, playing ? "playing" : "silent");
    return playing && share < kMostOfACore ? EXIT_SUCCESS : EXIT_FAILURE;
}
