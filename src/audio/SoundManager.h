#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/SoundIds.h"
#include "engine/base/Singleton.h"

namespace Sound {

/// A sound id as an argument: a constant, a text built at run time, or null for no sound.
struct Name : std::optional<std::string> {
    Name(const char* id) : optional(id ? optional(id) : std::nullopt) {}
    Name(std::string id) : optional(std::move(id)) {}
};

/// Plays the game's music, effects and voices at the volumes that the player chose.
class SoundManager : public engine::Singleton<SoundManager> {
public:
    ~SoundManager();

    /// Changes the music at once. The track that is already playing goes on; null stops the music.
    void playBGM(const Name& name, bool loop = true);
    /// Fades the music out, then starts `name`. Only `force` restarts the track that is already playing.
    void playBGMFade(const Name& name, bool force = false, bool loop = true);
    /// Fades the music out; with `playNext` starts `nextName`, or the same track for null, afterwards.
    void stopBGMFade(bool playNext = false, const Name& nextName = BGM_NONE, bool loop = false);
    void stopBGM();
    const std::string& getCurrentBGM() const { return currentBgm_; }

    /// Returns the source that plays the effect, or 0 when nothing plays.
    unsigned playSE(const Name& name, bool loop = false);
    void stopSE(unsigned id);
    void stopAllSE();
    /// Restarts the looping effect, which a trip to the background has stopped.
    void replayLoopSe();
    void stopLoopSe();

    /// Cuts off the voice that is speaking, even when the new one cannot be played.
    unsigned playSEVoice(const Name& name, bool loop = false);
    /// Plays one of the clips, which are written with their leading slash: "/30020".
    void playRandomSEVoice(const std::vector<std::string>& stems);
    void stopSEVoice(unsigned id);
    void stopAllSEVoice();

    float getBackgroundMusicVolume() const;
    float getEffectsVolume() const;
    float getVoiceVolume() const;
    /// These three act on what is playing and leave the stored volumes alone.
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);
    void setVoiceVolume(float volume);
    /// Applies the stored volumes.
    void setVolume();

private:
    void stepFade(bool playNext, bool loop);
    void cancelFade();

    std::string currentBgm_;
    std::string nextBgm_;
    std::string loopSe_;
    bool fading_ = false;
};

}  // namespace Sound
