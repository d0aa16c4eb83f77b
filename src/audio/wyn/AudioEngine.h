#pragma once

#include <map>
#include <string>

#include <AL/alc.h>

#include "audio/wyn/ClipPlayer.h"
#include "audio/wyn/MusicStream.h"
#include "audio/wyn/SoundPool.h"
#include "engine/base/Singleton.h"

namespace wyn {

/// The door of the audio library: it owns the OpenAL device, the music streams and the sound pool.
///
/// Paths are asset paths. Every failure, a missing sound card included, shows only as silence.
class AudioEngine : public engine::Singleton<AudioEngine> {
public:
    static constexpr unsigned kSourcesPerHalf = 8;

    AudioEngine() { initialize(); }
    ~AudioEngine() { finalize(); }
    static bool hasInstance() { return findInstance() != nullptr; }

    /// Starts afresh on a device, which it takes over, or on the default one.
    void initialize(ALCdevice* device = nullptr, const ALCint* contextAttributes = nullptr);
    void finalize();
    void pause();
    void resume();
    /// Stops the mixing altogether, for an app in the background, and starts it again where it was.
    void suspendDevice();
    void resumeDevice();

    /// The file's one stream, which lives until it is released; null when the file is missing or damaged.
    MusicStream* getMusicStream(const std::string& path, bool encrypted);
    void releaseMusicStream(const std::string& path);
    void releaseAllMusicStreams() { streams_.clear(); }
    void stopAllMusicStreams();
    void pauseAllMusicStreams();
    void resumeAllMusicStreams();
    void suspendAllMusicStreams() { pauseAllMusicStreams(); }

    void loadSound(const std::string& path, bool encrypted) { pool_.load(path, encrypted); }
    void unloadSound(const std::string& path) { pool_.unload(path); }
    void unloadAllSounds() { pool_.unloadAll(); }
    unsigned playSound(const std::string& path, float gain, bool encrypted, bool loop, bool isSe);
    void pauseSound(unsigned id) { pool_.pause(id); }
    void resumeSound(unsigned id) { pool_.resumeSound(id); }
    void stopSound(unsigned id) { pool_.stop(id); }
    void pauseAllSounds() { pool_.pauseAll(); }
    void stopAllSounds() { pool_.stopAll(); }
    void stopAllSoundsSe() { pool_.stopAllSe(); }
    void stopAllSoundsVoice() { pool_.stopAllVoice(); }
    /// Gives up the context until `resumeAllSounds`.
    void suspendAllSounds();
    void resumeAllSounds();

    ClipPlayer& getClipPlayer() { return clipPlayer_; }

private:
    engine::RefPtr<MusicStream> createMusicStream(const std::string& fullPath);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    SoundPool pool_;
    ClipPlayer clipPlayer_;
    std::map<std::string, engine::RefPtr<MusicStream>> streams_;
};

}  // namespace wyn
