#pragma once

#include <set>
#include <string>

#include "audio/SoundBackend.h"

namespace Sound {

/// Plays through the app's Java audio helper; on API level 21 alone, effects go to the clip player instead.
class JavaSoundBackend final : public SoundBackend {
public:
    JavaSoundBackend();
    ~JavaSoundBackend() override;

    void preloadBackgroundMusic(const std::string& path) override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool willPlayBackgroundMusic() override { return true; }
    bool isBackgroundMusicPlaying() override;
    float getBackgroundMusicVolume() override;
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    /// A voice here is scrambled like a save file, not encrypted like a `wyn::Resource`.
    int playEffect(const std::string& path, bool loop, bool isVoice, float pitch, float pan, float gain) override;
    void pauseEffect(int id) override;
    void resumeEffect(int id) override;
    void stopEffect(int id, bool isVoice) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void stopAllVoice() override;
    float getEffectsVolume() override;
    void setEffectsVolume(float volume) override;
    float getVoiceVolume() override { return getEffectsVolume(); }
    void setVoiceVolume(float volume) override { setEffectsVolume(volume); }

private:
    bool engineMode_ = false;
    float effectsGain_ = 1;
    std::set<int> playingIds_;
};

}  // namespace Sound
