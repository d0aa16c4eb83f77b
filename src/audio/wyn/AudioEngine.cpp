/*
 * Opens the OpenAL device and context, and sends music to streams and other sounds to the pool.
 * Streams are kept in `streams_` under their full path, so repeated requests for a file get the
 * same object until it is released. OpenAL calls act on the current context, which is why setup,
 * teardown and resuming make the context current before they touch sources.
 */
#include "audio/wyn/AudioEngine.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "audio/wyn/AVMusicStream.h"
#include "audio/wyn/OggMusicStream.h"
#include "audio/wyn/StrUtils.h"
#include "engine/services/FileUtils.h"

namespace wyn {

void AudioEngine::initialize(ALCdevice* device, const ALCint* contextAttributes) {
    // Closes what an earlier call opened, since the fields below are overwritten.
    finalize();
    device_ = device ? device : alcOpenDevice(nullptr);
    if (!device_) return;
    context_ = alcCreateContext(device_, contextAttributes);
    alcMakeContextCurrent(context_);
    pool_.setup(kSourcesPerHalf);
}

void AudioEngine::finalize() {
    // `suspendAllSounds` may have left no context current, and sources cannot be deleted without
    // one.
    if (context_) alcMakeContextCurrent(context_);
    releaseAllMusicStreams();
    pool_.cleanup();
    clipPlayer_.end();

    if (context_) {
        // A context must not be current when it is destroyed, and the device can close only once
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context_, nullptr));
    }
    if (device_) alcCloseDevice(std::exchange(device_, nullptr));
}

void AudioEngine::pause() {
    pauseAllMusicStreams();
    pauseAllSounds();
}

void AudioEngine::resume() {
    resumeAllSounds();
    resumeAllMusicStreams();
}

void AudioEngine::suspendDevice() {
    // The pause functions belong to an OpenAL Soft extension, so a device without it just goes on
    // mixing.
    if (device_ && alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) alcDevicePauseSOFT(device_);
}

void AudioEngine::resumeDevice() {
    if (device_ && alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) alcDeviceResumeSOFT(device_);
}

MusicStream* AudioEngine::getMusicStream(const std::string& path, bool encrypted) {
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) return nullptr;
    if (const auto found = streams_.find(fullPath); found != streams_.end()) return found->second;

    const auto stream = createMusicStream(fullPath);
    // A file that fails to open is not stored, so the next request tries again.
    if (!stream->prepare(fullPath, encrypted)) return nullptr;
    return streams_[fullPath] = stream;
}

engine::RefPtr<MusicStream> AudioEngine::createMusicStream(const std::string& fullPath) {
    if (StrUtils::hasSuffix(fullPath, ".ogg")) return engine::makeRef<OggMusicStream>();
    return engine::makeRef<AVMusicStream>(clipPlayer_);
}

void AudioEngine::releaseMusicStream(const std::string& path) {
    streams_.erase(engine::FileUtils::getInstance()->fullPathForFilename(path));
}

void AudioEngine::stopAllMusicStreams() {
    for (const auto& [path, stream] : streams_) stream->stop();
}

void AudioEngine::pauseAllMusicStreams() {
    for (const auto& [path, stream] : streams_) stream->pause();
}

void AudioEngine::resumeAllMusicStreams() {
    for (const auto& [path, stream] : streams_) stream->resume();
}

unsigned AudioEngine::playSound(const std::string& path, float gain, bool encrypted, bool loop, bool isSe) {
    return pool_.play(path, loop, 1, gain, encrypted, isSe);
}

void AudioEngine::suspendAllSounds() {
    if (!context_) return;
    // Pausing has to come first, while the context is still current.
    pool_.pauseAll();
    alcMakeContextCurrent(nullptr);
    alcSuspendContext(context_);
}

void AudioEngine::resumeAllSounds() {
    if (!context_) return;
    // Sources can only be reached through the current context.
    alcMakeContextCurrent(context_);
    alcProcessContext(context_);
    pool_.resumeAll();
}

}  // namespace wyn
