/*
 * Plays background music through the Java audio class, and effects by one of two routes that the
 * constructor picks from the system's API level. In engine mode effects go to the native clip
 * player, with their ids in playingIds_ and their volume in effectsGain_. Otherwise Java plays
 * them and playingIds_ stays empty, which is why the loops over it need no check of the mode.
 */
#include "audio/JavaSoundBackend.h"

#include <algorithm>

#include <fmt/format.h>

#include "audio/wyn/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Java.h"
#include "net/PlatformUtils.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kAudio;

namespace Sound {
namespace {

constexpr int kEngineModeApiLevel = 21;
// Returned when Java gives no answer; it lies outside the range 0 to 1, so it cannot be mistaken
// for silence.
constexpr float kUnknownVolume = -1;

struct Instance : engine::Singleton<Instance> {
    JavaSoundBackend backend;
};

wyn::ClipPlayer& clipPlayer() { return wyn::AudioEngine::getInstance()->getClipPlayer(); }

/// Java opens the app's own assets by their relative path, and downloads by their full one.
std::string javaPath(const std::string& path) {
    const auto* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    // With an asset root of "assets/", "assets/res/a.mp3" becomes "res/a.mp3"; a path outside the
    // root stays whole.
    return fullPath.starts_with(files->getAssetRoot()) ? fullPath.substr(files->getAssetRoot().size()) : fullPath;
}

engine::JavaBytes readVoice(const std::string& path) {
    // A file that cannot be read becomes an empty array, and the call to Java is still made.
    const std::string voice = Network::PlatformUtils::getXORDecryptionChar(path).value_or("");
    return {voice.begin(), voice.end()};
}

}  // namespace

SoundBackend* SoundBackend::getInstance() { return &Instance::getInstance()->backend; }

void SoundBackend::end() { Instance::destroyInstance(); }

JavaSoundBackend::JavaSoundBackend() {
    const auto property = Java::ask<std::string>(platform::java::kSystemProperties, "get", "ro.build.version.sdk");
    const int level = engine::textToInt(property.value_or(""));
    engine::logDebug(level > 0 ? fmt::format("android build version:{}", level) : "Fail to get android build version.");
    // An exact match, not a minimum: level 21 uses the clip player, while 20 and 22 go to Java.
    engineMode_ = level == kEngineModeApiLevel;
}

JavaSoundBackend::~JavaSoundBackend() {
    // The audio engine may be gone before this backend. clipPlayer() goes through getInstance(),
    // so the check keeps teardown from asking for an engine that no longer exists.
    if (engineMode_ && wyn::AudioEngine::hasInstance()) stopAllEffects();
    Java::call(kAudio, "end");
}

void JavaSoundBackend::preloadBackgroundMusic(const std::string& path) {
    Java::call(kAudio, "preloadBackgroundMusic", javaPath(path));
}

void JavaSoundBackend::playBackgroundMusic(const std::string& path, bool loop) {
    Java::call(kAudio, "playBackgroundMusic", javaPath(path), loop);
}

// The flag has no effect here, as the Java method is called without arguments.
void JavaSoundBackend::stopBackgroundMusic(bool) { Java::call(kAudio, "stopBackgroundMusic"); }

void JavaSoundBackend::pauseBackgroundMusic() { Java::call(kAudio, "pauseBackgroundMusic"); }

void JavaSoundBackend::resumeBackgroundMusic() { Java::call(kAudio, "resumeBackgroundMusic"); }

void JavaSoundBackend::rewindBackgroundMusic() { Java::call(kAudio, "rewindBackgroundMusic"); }

bool JavaSoundBackend::isBackgroundMusicPlaying() {
    return Java::ask<bool>(kAudio, "isBackgroundMusicPlaying").value_or(false);
}

float JavaSoundBackend::getBackgroundMusicVolume() {
    return Java::ask<float>(kAudio, "getBackgroundMusicVolume").value_or(kUnknownVolume);
}

void JavaSoundBackend::setBackgroundMusicVolume(float volume) {
    Java::call(kAudio, "setBackgroundMusicVolume", volume);
}

void JavaSoundBackend::preloadEffect(const std::string& path) {
    // In engine mode there is no preloading step: play() gets the path directly.
    if (!engineMode_) Java::call(kAudio, "preloadEffect", javaPath(path));
}

void JavaSoundBackend::unloadEffect(const std::string& path) {
    if (!engineMode_) Java::call(kAudio, "unloadEffect", javaPath(path));
}

int JavaSoundBackend::playEffect(const std::string& path, bool loop, bool isVoice, float pitch, float pan, float gain) {
    if (engineMode_) {
        // Finished clips are dropped at each new play, or the set would grow with every effect and
        // the loops below would reach for dead ids.
        std::erase_if(playingIds_, [](int id) { return clipPlayer().hasFinished(id); });
        // This route starts a clip at the shared effectsGain_; isVoice, pitch, pan and gain are
        // used by the Java route only.
        const int id = clipPlayer().play(path, loop, effectsGain_);
        // A failed play is not tracked, but the caller still gets kInvalidId back.
        if (id != wyn::ClipPlayer::kInvalidId) playingIds_.insert(id);
        return id;
    }
    if (isVoice) {
        // A voice is sent as decrypted bytes along with its path, while an ordinary effect is sent
        // by path alone. No answer from Java gives the id 0.
        return Java::ask<int>(kAudio, "playVoice", javaPath(path), readVoice(path), loop, pitch, pan, gain).value_or(0);
    }
    return Java::ask<int>(kAudio, "playEffect", javaPath(path), loop, pitch, pan, gain).value_or(0);
}

void JavaSoundBackend::pauseEffect(int id) {
    if (engineMode_) return clipPlayer().pause(id);
    Java::call(kAudio, "pauseEffect", id);
}

void JavaSoundBackend::resumeEffect(int id) {
    if (engineMode_) return clipPlayer().resume(id);
    Java::call(kAudio, "resumeEffect", id);
}

void JavaSoundBackend::stopEffect(int id, bool isVoice) {
    // In Java mode the id is not in the set, and erasing it does nothing.
    playingIds_.erase(id);
    if (engineMode_) return clipPlayer().stop(id);
    Java::call(kAudio, isVoice ? "stopVoice" : "stopEffect", id);
}

void JavaSoundBackend::pauseAllEffects() {
    for (const int id : playingIds_) clipPlayer().pause(id);
    if (!engineMode_) Java::call(kAudio, "pauseAllEffects");
}

void JavaSoundBackend::resumeAllEffects() {
    for (const int id : playingIds_) clipPlayer().resume(id);
    if (!engineMode_) Java::call(kAudio, "resumeAllEffects");
}

void JavaSoundBackend::stopAllEffects() {
    // The set is emptied before the first stop, so the loop walks its own copy and no stopped id
    // stays behind.
    for (const int id : std::exchange(playingIds_, {})) clipPlayer().stop(id);
    if (!engineMode_) Java::call(kAudio, "stopAllEffects");
}

void JavaSoundBackend::stopAllVoice() { Java::call(kAudio, "stopAllVoice"); }

float JavaSoundBackend::getEffectsVolume() {
    return engineMode_ ? effectsGain_ : Java::ask<float>(kAudio, "getEffectsVolume").value_or(kUnknownVolume);
}

void JavaSoundBackend::setEffectsVolume(float volume) {
    // A volume of 1.4 becomes 1 and -0.2 becomes 0. The gain is stored as well as applied, so that
    // later clips start with it; Java gets the volume as it was given.
    effectsGain_ = std::clamp(volume, 0.0f, 1.0f);
    for (const int id : playingIds_) clipPlayer().setVolume(id, effectsGain_);
    if (!engineMode_) Java::call(kAudio, "setEffectsVolume", volume);
}

}  // namespace Sound
