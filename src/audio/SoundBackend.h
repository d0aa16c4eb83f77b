#pragma once

#include <string>

namespace Sound {

/// The alternative to the `wyn` library: music, effects and voices played by the phone. This base is silent.
class SoundBackend {
public:
    /// The phone's back end, made on first use.
    static SoundBackend* getInstance();
    static void end();

    virtual ~SoundBackend() = default;

    virtual void preloadBackgroundMusic(const std::string& /*path*/) {}
    virtual void playBackgroundMusic(const std::string& /*path*/, bool /*loop*/) {}
    virtual void stopBackgroundMusic(bool /*releaseData*/) {}
    virtual void pauseBackgroundMusic() {}
    virtual void resumeBackgroundMusic() {}
    virtual void rewindBackgroundMusic() {}
    virtual bool willPlayBackgroundMusic() { return false; }
    virtual bool isBackgroundMusicPlaying() { return false; }
    virtual float getBackgroundMusicVolume() { return 0; }
    virtual void setBackgroundMusicVolume(float /*volume*/) {}

    virtual void preloadEffect(const std::string& /*path*/) {}
    virtual void unloadEffect(const std::string& /*path*/) {}
    virtual int playEffect(const std::string& /*path*/, bool /*loop*/, bool /*isVoice*/, float /*pitch*/, float /*pan*/,
                           float /*gain*/) {
        return 0;
    }
    virtual void pauseEffect(int /*id*/) {}
    virtual void resumeEffect(int /*id*/) {}
    virtual void stopEffect(int /*id*/, bool /*isVoice*/) {}
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    virtual void stopAllEffects() {}
    virtual void stopAllVoice() {}
    virtual float getEffectsVolume() { return 0; }
    virtual void setEffectsVolume(float /*volume*/) {}
    virtual float getVoiceVolume() { return 0; }
    virtual void setVoiceVolume(float /*volume*/) {}
};

}  // namespace Sound
