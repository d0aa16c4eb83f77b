/*
 * Plays pure tones through the sound manager and judges it by what comes out of the mixer. A test
 * writes its sound files, sets the volume steps, asks for music, effects or voices, and then
 * renders samples and measures the gain of each tone in them. Sound moves on only as a test
 * renders, while the streaming thread runs in real time and fades follow the frames, so the tests
 * combine rendering, sleeps and frames as they need.
 */
#include "audio/SoundManager.h"

#include <ctime>

#include "audio/Studio.h"
#include "net/PlatformUtils.h"

using namespace std::chrono_literals;

namespace {

// In the 0.02 seconds that hear() measures, the four tones make 8, 14, 24 and 40 whole periods, so
// none of them leaks into the gain of another.
constexpr int kDay = 400;
constexpr int kNight = 700;
constexpr int kBell = 1200;
constexpr int kMew = 2000;
constexpr double kTolerance = 0.03;

class SoundManagerTest : public Studio {
protected:
    void SetUp() override {
        Studio::SetUp();
        tone("day.ogg", kDay, 0.5);
        tone("night.ogg", kNight, 0.5);
        tone("bell.ogg", kBell, 0.2);
        setSteps(10, 10);
    }

    static Sound::SoundManager& sound() { return *Sound::SoundManager::getInstance(); }

    static void setSteps(int musicAndEffects, int voice) {
        Network::PlatformUtils::getInstance()->setVolumeBgmSe(musicAndEffects);
        Network::PlatformUtils::getInstance()->setVolumeVoice(voice);
    }

    /// Gives the streaming thread up to ten seconds to bring the music back.
    bool dayResumes() {
        for (int turn = 0; turn < 200; ++turn) {
            if (hear(kDay) > 0.5) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
};

TEST_F(SoundManagerTest, EachKindSoundsAtItsOwnVolume) {
    tone("Sound/Voice/10010.ogg", kMew, 0.2);
    encrypt("Sound/Voice/10010.ogg");
    setSteps(3, 6);

    sound().playBGM("day");
    EXPECT_EQ(sound().playSE("bell"), 0u);
    sound().playRandomSEVoice({"/10010"});

    const Samples mix = render(0.15);
    EXPECT_NEAR(gainOf(mix, kDay), 0.3, kTolerance);
    EXPECT_NEAR(gainOf(mix, kBell), 0.3, kTolerance);
    EXPECT_NEAR(gainOf(mix, kMew), 0.6, kTolerance);
    EXPECT_NEAR(gainOf(mix, kNight), 0, kTolerance);
}

TEST_F(SoundManagerTest, ANewVoiceCutsOffTheOldEvenWhenItCannotPlay) {
    encrypt("day.ogg");
    setSteps(0, 10);
    sound().playSE("bell");
    // Voices have the sources from 8 on. The bell stays silent because the step for music and
    // effects is 0, which must not touch the voice.
    EXPECT_EQ(sound().playSEVoice("day"), 8u);
    EXPECT_NEAR(hear(kDay), 1, kTolerance);
    EXPECT_NEAR(hear(kBell), 0, kTolerance);

    EXPECT_EQ(sound().playSEVoice(Sound::SE_NONE), 0u);
    EXPECT_NEAR(hear(kDay), 0, kTolerance);
}

TEST_F(SoundManagerTest, MusicLoopsWithoutASeamAndRecoversFromRunningDry) {
    sound().playBGM("day");
    // A gap at the end of the file would shift the phase, and so weaken the tone over the whole stretch.
    EXPECT_NEAR(gainOf(render(0.7), kDay), 1, kTolerance);
    // A second rendered at one stroke uses up the queued music faster than the streaming thread
    // can refill it.
    for (int round = 0; round < 3; ++round) {
        render(1);
        EXPECT_TRUE(dayResumes());
    }
}

TEST_F(SoundManagerTest, MusicThatDoesNotLoopPlaysEachSampleOnce) {
    for (const double seconds : {0.1, 0.5, 1.0}) {
        const std::string name = fmt::format("once{}", seconds);
        tone(name + ".ogg", kDay, seconds);
        sound().playBGM(name, false);

        double heard = 0;
        // At least 15 turns render 1.5 seconds, more than the longest sound, so that samples
        // played twice would be noticed.
        for (int turn = 0; turn < 400 && (turn < 15 || heard < seconds - kTolerance); ++turn) {
            // A slice adds its length times its gain, so the sum is the seconds of tone heard, and
            // silence while the stream refills adds nothing.
            for (int slice = 0; slice < 10; ++slice) heard += 0.01 * gainOf(render(0.01), kDay);
            std::this_thread::sleep_for(30ms);
        }
        EXPECT_NEAR(heard, seconds, kTolerance);
    }
}

TEST_F(SoundManagerTest, AFadeTakesOneTickForEachVolumeStepAndOutlivesItsScene) {
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE(step);
        setSteps(step, 0);
        sound().stopBGM();
        sound().playBGMFade("day");
        sound().playBGMFade("night");
        engine::Director::getInstance()->replaceScene(engine::create<engine::Scene>());

        // From step 3 the day is heard at 0.3, 0.2 and 0.1, and after the third frame the night
        // stands at 0.3.
        for (int left = step; left > 0; --left) {
            EXPECT_NEAR(hear(kDay), left / 10.0, kTolerance);
            frame(0.101f);
        }
        EXPECT_NEAR(hear(kNight), step / 10.0, kTolerance);
        EXPECT_NEAR(hear(kDay), 0, kTolerance);
    }
}

TEST_F(SoundManagerTest, TheLatestWishWinsOverARunningFade) {
    // A file that does not exist leaves the running fade to end at "night"; each other wish takes
    // its place.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { sound().playBGMFade("day"); }, "day"},        {[] { sound().playBGM("bell"); }, "bell"},
        {[] { sound().playBGM("missing"); }, "night"},      {[] { sound().playBGMFade("day", true); }, "day"},
        {[] { sound().playBGMFade(Sound::BGM_NONE); }, ""}, {[] { sound().stopBGM(); }, ""},
    };
    for (const auto& [wish, expected] : cases) {
        sound().playBGM("day");
        sound().playBGMFade("night");
        // Half a second is about the middle of the fade, which takes ten ticks from full volume.
        run(0.5f);
        wish();
        run(2);
        EXPECT_EQ(sound().getCurrentBGM(), expected);
        EXPECT_NEAR(hear(kDay), expected == "day", kTolerance);
    }
}

TEST_F(SoundManagerTest, ALoopingEffectComesBackFromTheBackground) {
    sound().playBGM("day");
    sound().playSE("bell", true);
    sound().setBackgroundMusicVolume(0);
    sound().setEffectsVolume(0);
    EXPECT_NEAR(hear(kDay) + hear(kBell), 0, kTolerance);

    sound().setVolume();
    sound().replayLoopSe();
    // Longer than the 0.2 seconds of the bell, so it is heard afterwards only if it loops.
    render(0.3);
    EXPECT_NEAR(hear(kDay), 1, kTolerance);
    EXPECT_NEAR(hear(kBell), 1, kTolerance);

    sound().stopLoopSe();
    sound().replayLoopSe();
    EXPECT_NEAR(hear(kBell), 0, kTolerance);
}

TEST_F(SoundManagerTest, DamagedFilesPlayNothing) {
    const std::string whole = sandbox.read("day.ogg");
    const auto flipped = [&](std::size_t at) {
        std::string bytes = whole;
        bytes[at] ^= 1;
        return bytes;
    };
    synthesize("hollow.ogg", "trim 0 0");

    int number = 0;
    for (const std::string& bytes : {std::string(), std::string("OggS"), std::string(5000, 'x'), whole.substr(0, 2000),
                                     whole.substr(0, whole.size() - 1), flipped(whole.size() / 2),
                                     flipped(whole.size() - 100), sandbox.read("hollow.ogg")}) {
        const std::string name = fmt::format("damaged{}", ++number);
        sandbox.write(name + ".ogg", bytes);
        sandbox.write(name + "voice.ogg", bytes);
        sound().playBGM(name);
        sound().playSE(name, true);
        sound().playSEVoice(name + "voice");
        // Compares with exact silence, 4410 zeros, so not even a click passes.
        EXPECT_EQ(render(0.1), Samples(kRate / 10)) << name;
        sound().stopBGMFade();
        // Lets a fade of ten ticks finish, so that the next file starts from rest.
        run(1.1f);
    }
}

TEST_F(SoundManagerTest, AStreamSleepsBetweenItsPolls) {
    sound().playBGM("day");
    const auto cpuSeconds = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const auto otherThreads = [&] {
        // This thread does the mixing in render(), so its own time is taken off, and what the
        // other threads use remains.
        return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    };

    const double before = otherThreads();
    for (int turn = 0; turn < 20; ++turn) {
        render(0.1);
        std::this_thread::sleep_for(100ms);
    }
    // The 20 turns sleep 2 seconds in all, so 0.01 seconds of CPU time make a share of 0.005.
    const double share = (otherThreads() - before) / 2;
    EXPECT_LT(share, 0.02);  // Even with sanitizers it stays near 0.005.
}

}  // namespace
