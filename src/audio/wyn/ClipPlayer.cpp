/*
 * Loads a whole file into a buffer, trying Ogg first and then WAV, and plays it on a source of its
 * own. Each clip gets a fresh id in `clips_`; one that has finished stays there, unless removed,
 * until the next `play` sweeps it out.
 */
#include "audio/wyn/ClipPlayer.h"

#include <algorithm>
#include <memory>

#include <SDL_audio.h>

#include "audio/wyn/OggDecoder.h"
#include "engine/services/FileUtils.h"

namespace wyn {
namespace {

bool loadOgg(const std::string& path, Buffer& buffer) {
    OggDecoder decoder;
    if (!decoder.prepare(path, false)) return false;
    buffer.fill(decoder.decodeAll(), decoder.getChannels(), decoder.getRate());
    return true;
}

bool loadWav(const std::string& path, Buffer& buffer) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (!SDL_LoadWAV(fullPath.c_str(), &format, &samples, &size)) return false;

    // Frees the samples on both ways out below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(samples, SDL_FreeWAV);
    // Takes only 16-bit samples in the machine's byte order, mono or stereo; an 8-bit or float WAV
    // is refused.
    if (format.format != AUDIO_S16SYS || format.channels > 2) return false;
    buffer.fill({reinterpret_cast<const char*>(samples), size}, format.channels, format.freq);
    return true;
}

}  // namespace

int ClipPlayer::play(const std::string& path, bool loop, float volume) {
    std::erase_if(clips_, [](const auto& entry) { return entry.second.source.isStopped(); });

    const int id = nextId_++;
    Clip& clip = clips_[id];
    if (!loadOgg(path, clip.buffer) && !loadWav(path, clip.buffer)) {
        // Removes the entry made above, so a failed load leaves nothing behind; its id is not used
        // again.
        stop(id);
        return kInvalidId;
    }
    clip.path = path;
    setVolume(id, volume);
    clip.source.start(clip.buffer, loop, 1, volume);
    return id;
}

void ClipPlayer::pause(int id) {
    if (clips_.contains(id)) clips_.at(id).source.pause();
}

void ClipPlayer::resume(int id) {
    if (clips_.contains(id)) clips_.at(id).source.resume();
}

bool ClipPlayer::isPlaying(int id) const { return clips_.contains(id) && clips_.at(id).source.isPlaying(); }

// An unknown id counts as finished, because swept clips are no longer in the map.
bool ClipPlayer::hasFinished(int id) const { return !clips_.contains(id) || clips_.at(id).source.isStopped(); }

float ClipPlayer::getVolume(int id) const { return clips_.contains(id) ? clips_.at(id).volume : 0; }

void ClipPlayer::setVolume(int id, float volume) {
    if (!clips_.contains(id)) return;
    Clip& clip = clips_.at(id);
    clip.volume = std::clamp(volume, 0.0f, 1.0f);
    clip.source.setGain(clip.volume);
}

void ClipPlayer::uncache(const std::string& path) {
    std::erase_if(clips_, [&](const auto& entry) { return entry.second.path == path; });
}

}  // namespace wyn
