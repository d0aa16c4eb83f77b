/*
 * Keeps decoded sounds in OpenAL buffers, keyed by full path, and plays them on a fixed row of
 * sources. Playing loads the sound if need be, picks the next source of the effect or voice half,
 * and starts the buffer there. Sources only refer to the buffers, so wherever buffers are dropped,
 * the sources let go of them first.
 */
#include "audio/wyn/SoundPool.h"

#include "audio/wyn/OggDecoder.h"
#include "audio/wyn/StrUtils.h"
#include "engine/services/FileUtils.h"

namespace wyn {
namespace {

std::string fullPathOf(const std::string& path) { return engine::FileUtils::getInstance()->fullPathForFilename(path); }

/// A damaged file gives no samples, which are kept like any others, so that it is not tried again.
AudioData decodeOgg(const std::string& path, bool encrypted) {
    OggDecoderInMemory decoder;
    decoder.prepare(path, encrypted);
    return {decoder.decodeAll(), decoder.getChannels(), decoder.getRate()};
}

}  // namespace

void SoundPool::setup(unsigned halfSize) {
    // Replacing the vector deletes the old sources, which ends their sounds; the loaded buffers
    // stay.
    sources_ = std::vector<Source>(2 * halfSize);
    seCursor_ = 0;
    voiceCursor_ = 0;
}

void SoundPool::cleanup() {
    // OpenAL does not delete a buffer that a source still holds, so the sources go first.
    sources_.clear();
    buffers_.clear();
}

void SoundPool::load(const std::string& path, bool encrypted) {
    const std::string fullPath = fullPathOf(path);
    if (buffers_.contains(fullPath)) return;

    const auto sound =
        StrUtils::hasSuffix(fullPath, ".ogg") ? decodeOgg(fullPath, encrypted) : DecodeAudioData(fullPath);
    // The buffer is built inside the map, since it cannot be copied or moved. A sound without a
    // decoder gets no entry, and play then returns 0.
    if (sound) buffers_[fullPath].fill(sound->samples, sound->channels, sound->rate);
}

void SoundPool::unload(const std::string& path) {
    const auto found = buffers_.find(fullPathOf(path));
    if (found == buffers_.end()) return;
    for (Source& source : sources_) {
        if (source.holds(found->second)) source.reset();
    }
    buffers_.erase(found);
}

void SoundPool::unloadAll() {
    for (Source& source : sources_) source.reset();
    buffers_.clear();
}

unsigned SoundPool::play(const std::string& path, bool loop, float pitch, float gain, bool encrypted, bool isSe) {
    load(path, encrypted);
    const auto found = buffers_.find(fullPathOf(path));
    if (found == buffers_.end() || sources_.empty()) return 0;

    // With 4 sources in each half, effects use ids 0 to 3 and voices 4 to 7; the sixth voice has
    // cursor 5 and gets 4 + 5 % 4 = 5. The check for empty sources above also keeps the modulo
    // from dividing by zero.
    const unsigned id = isSe ? seCursor_++ % halfSize() : halfSize() + voiceCursor_++ % halfSize();
    sources_[id].start(found->second, loop, pitch, gain);
    return id;
}

void SoundPool::pause(unsigned id) {
    if (id < sources_.size()) sources_[id].pause();
}

void SoundPool::resumeSound(unsigned id) {
    if (id < sources_.size()) sources_[id].play();
}

void SoundPool::stop(unsigned id) {
    if (id < sources_.size()) sources_[id].stop();
}

void SoundPool::pauseAll() {
    for (Source& source : sources_) source.pause();
}

void SoundPool::resumeAll() {
    for (Source& source : sources_) source.resume();
}

void SoundPool::stopAll() {
    for (Source& source : sources_) source.stop();
}

void SoundPool::stopAllSe() {
    for (unsigned id = 0; id < halfSize(); ++id) stop(id);
}

void SoundPool::stopAllVoice() {
    for (unsigned id = halfSize(); id < sources_.size(); ++id) stop(id);
}

}  // namespace wyn
