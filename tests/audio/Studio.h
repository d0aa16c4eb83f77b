#pragma once

#include <cmath>
#include <filesystem>
#include <numbers>
#include <thread>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fmt/format.h>

#include "audio/wyn/AudioEngine.h"
#include "audio/wyn/Resource.h"
#include "engine/SandboxedStage.h"
#include "util/Settings.h"

/// The audio engine on a device that renders into memory, with pure tones for sound files.
class Studio : public SandboxedStage {
protected:
    static constexpr int kRate = 44100;
    using Samples = std::vector<float>;

    void SetUp() override {
        SandboxedStage::SetUp();
        setenv("ALSOFT_DRIVERS", "null", 1);
        device_ = alcLoopbackOpenDeviceSOFT(nullptr);
        const ALCint format[] = {
            ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate, 0};
        audio().initialize(device_, format);
    }

    static wyn::AudioEngine& audio() { return *wyn::AudioEngine::getInstance(); }

    /// Writes a stereo sound with sox's effects, and with the options given for the file, such as a comment.
    void synthesize(const std::string& name, const std::string& effects, const std::string& options = {}) const {
        std::filesystem::create_directories(std::filesystem::path(sandbox.path(name)).parent_path());
        const std::string command =
            fmt::format("sox -n -r {} -c 2 -b 16 -V1 {} '{}' {}", kRate, options, sandbox.path(name), effects);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    /// Its amplitude is 0.5.
    void tone(const std::string& name, int hertz, double seconds) const {
        synthesize(name, fmt::format("synth {} sine {} vol 0.5", seconds, hertz));
    }

    void encrypt(const std::string& name) const {
        const std::string header = "sixteen bytes...";
        wyn::Resource resource;
        resource.initWithFastSetData(header + sandbox.read(name));
        resource.decrypt(Util::Settings::current().passPhrase);
        sandbox.write(name, header + resource.asString());
    }

    /// The left channel of what comes next.
    Samples render(double seconds) const {
        const auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
        Samples stereo(2 * frames);
        alcRenderSamplesSOFT(device_, stereo.data(), static_cast<ALCsizei>(frames));
        Samples left(frames);
        for (std::size_t i = 0; i < frames; ++i) left[i] = stereo[2 * i];
        return left;
    }

    /// The gain at which a tone sounds in the samples.
    static double gainOf(const Samples& samples, int hertz) {
        double sine = 0;
        double cosine = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate;
            sine += samples[i] * std::sin(angle);
            cosine += samples[i] * std::cos(angle);
        }
        return 4 * std::hypot(sine, cosine) / static_cast<double>(samples.size());
    }

    /// Listens for a moment, after the mixer has smoothed over the last change.
    double hear(int hertz) const {
        render(0.005);
        return gainOf(render(0.02), hertz);
    }

private:
    ALCdevice* device_ = nullptr;
};
