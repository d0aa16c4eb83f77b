/*
 * Turns sound names into Ogg files, checks that they exist and hands them to the `wyn` engine at
 * the player's stored volumes. Music is tracked by name in `currentBgm_`, and its stream is looked
 * up afresh for each use because `stopBGM` releases the streams. A fade is a timer that calls
 * `stepFade` until the track is silent, then stops it and may start `nextBgm_`.
 */
#include "audio/SoundManager.h"

#include "audio/wyn/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/FileUtils.h"
#include "net/PlatformUtils.h"

namespace Sound {
namespace {

// The stored volumes are divided by this, so a stored 7 becomes a gain of 0.7.
constexpr float kVolumeSteps = 10;
constexpr const char* kFadeKey = "playBGMFade";
constexpr float kFadeInterval = 0.1f;
// A track at gain 0.5 needs five steps, about half a second; one at full gain needs ten.
constexpr float kFadeStep = 0.1f;
/// What rounding leaves of a gain that has been stepped down to nothing.
constexpr float kSilence = 0.001f;

wyn::AudioEngine& audio() { return *wyn::AudioEngine::getInstance(); }

std::string fileOf(const std::string& name) { return name + ".ogg"; }

bool exists(const std::string& name) {
    if (engine::FileUtils::getInstance()->isFileExist(fileOf(name))) return true;
    engine::reportMissing("file", fileOf(name));
    return false;
}

// Opens the stream if the engine does not hold it yet. Null for an empty name and for a missing or
// damaged file, so callers must test it.
wyn::MusicStream* streamOf(const std::string& name) {
    return name.empty() ? nullptr : audio().getMusicStream(fileOf(name), false);
}

// The gain is tested first, so a muted sound costs no file lookup and reports no missing file.
bool canPlay(const Name& name, float gain) { return gain > 0 && name && !name->empty() && exists(*name); }

}  // namespace

SoundManager::~SoundManager() { cancelFade(); }

void SoundManager::playBGM(const Name& name, bool loop) {
    if (!name) return stopBGM();
    if (name->empty() || !exists(*name)) return;

    // A fade outlives the screen that began it, and must not take away the music that the next one asks for.
    const bool wasFading = fading_;
    cancelFade();
    if (*name == currentBgm_) {
        // The fade has already lowered the gain of this track, so it is put back to the stored
        // volume.
        if (wasFading) setBackgroundMusicVolume(getBackgroundMusicVolume());
        return;
    }

    if (auto* stream = streamOf(currentBgm_)) stream->stop();
    currentBgm_ = *name;
    if (auto* stream = streamOf(currentBgm_)) {
        stream->setVolume(getBackgroundMusicVolume());
        stream->play(loop);
    }
}

void SoundManager::playBGMFade(const Name& name, bool force, bool loop) {
    if (!name) {
        stopBGMFade(false, BGM_NONE, loop);
    } else if (!currentBgm_.empty() && (force || (*name != currentBgm_ && !name->empty()))) {
        stopBGMFade(true, name, loop);
    } else {
        playBGM(name, loop);
    }
}

void SoundManager::stopBGMFade(bool playNext, const Name& nextName, bool loop) {
    nextBgm_ = nextName.value_or(currentBgm_);
    fading_ = true;
    engine::Scheduler::getInstance()->schedule(this, kFadeKey, kFadeInterval,
                                               [this, playNext, loop] { stepFade(playNext, loop); });
}

void SoundManager::stepFade(bool playNext, bool loop) {
    if (auto* stream = streamOf(currentBgm_)) {
        stream->setVolume(stream->getVolume() - kFadeStep);
        if (stream->getVolume() > kSilence) return;
    }
    // This must come first: it clears `currentBgm_`, without which `playBGM` would take the same
    // track for one already playing and return.
    stopBGM();
    if (playNext) playBGM(nextBgm_, loop);
}

void SoundManager::cancelFade() {
    fading_ = false;
    // The destructor comes here too, so a scheduler that is gone must not be created again.
    if (auto* scheduler = engine::Scheduler::findInstance()) scheduler->unschedule(this, kFadeKey);
}

void SoundManager::stopBGM() {
    cancelFade();
    // Frees the streams, so a pointer from `streamOf` must not be used after this.
    audio().releaseAllMusicStreams();
    currentBgm_.clear();
}

unsigned SoundManager::playSE(const Name& name, bool loop) {
    const float gain = getEffectsVolume();
    if (!canPlay(name, gain)) return 0;
    loopSe_ = loop ? *name : "";
    return audio().playSound(fileOf(*name), gain, /*encrypted=*/false, loop, /*isSe=*/true);
}

void SoundManager::stopSE(unsigned id) {
    audio().stopSound(id);
    loopSe_.clear();
}

void SoundManager::stopAllSE() { audio().stopAllSoundsSe(); }

void SoundManager::replayLoopSe() { playSE(loopSe_, true); }

void SoundManager::stopLoopSe() {
    stopAllSE();
    loopSe_.clear();
}

unsigned SoundManager::playSEVoice(const Name& name, bool loop) {
    stopAllSEVoice();
    const float gain = getVoiceVolume();
    if (!canPlay(name, gain)) return 0;
    return audio().playSound(fileOf(*name), gain, /*encrypted=*/true, loop, /*isSe=*/false);
}

void SoundManager::playRandomSEVoice(const std::vector<std::string>& stems) {
    if (!stems.empty()) playSEVoice(VOICE_PATH + engine::Random::pick(stems));
}

void SoundManager::stopSEVoice(unsigned id) { audio().stopSound(id); }

void SoundManager::stopAllSEVoice() { audio().stopAllSoundsVoice(); }

float SoundManager::getBackgroundMusicVolume() const {
    return Network::PlatformUtils::getInstance()->getVolumeBgmSe() / kVolumeSteps;
}

// Music and effects share one stored setting.
float SoundManager::getEffectsVolume() const { return getBackgroundMusicVolume(); }

float SoundManager::getVoiceVolume() const {
    return Network::PlatformUtils::getInstance()->getVolumeVoice() / kVolumeSteps;
}

void SoundManager::setBackgroundMusicVolume(float volume) {
    if (auto* stream = streamOf(currentBgm_)) stream->setVolume(volume);
}

void SoundManager::setEffectsVolume(float volume) {
    // Effects that are playing keep the gain they started with unless the volume is zero or less;
    // the next `playSE` reads the stored one.
    if (volume <= 0) stopAllSE();
}

void SoundManager::setVoiceVolume(float volume) {
    if (volume <= 0) stopAllSEVoice();
}

void SoundManager::setVolume() {
    setBackgroundMusicVolume(getBackgroundMusicVolume());
    setEffectsVolume(getEffectsVolume());
    setVoiceVolume(getVoiceVolume());
}

}  // namespace Sound
