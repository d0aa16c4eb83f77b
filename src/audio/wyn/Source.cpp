/*
 * Passes samples and playback commands to OpenAL by object name. A source plays either one buffer
 * set by start or a queue of buffers; reset releases both kinds.
 */
#include "audio/wyn/Source.h"

#include <algorithm>

namespace wyn {

void Buffer::fill(std::span<const char> samples, int channels, int rate) {
    if (samples.empty()) return;
    alBufferData(name_, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), rate);
}

void Source::start(const Buffer& buffer, bool loop, float pitch, float gain) {
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    stop();
    alSourcei(name_, AL_BUFFER, static_cast<ALint>(buffer.name()));
    alSourcei(name_, AL_LOOPING, loop);
    alSourcef(name_, AL_PITCH, pitch);
    setGain(gain);
    play();
}

void Source::resume() {
    if (get(AL_SOURCE_STATE) == AL_PAUSED) play();
}

void Source::reset() {
    stop();
    alSourcei(name_, AL_BUFFER, AL_NONE);
}

void Source::setGain(float gain) { alSourcef(name_, AL_GAIN, std::clamp(gain, 0.0f, 1.0f)); }

void Source::queue(const Buffer& buffer) {
    const ALuint name = buffer.name();
    alSourceQueueBuffers(name_, 1, &name);
}

bool Source::unqueuePlayed() {
    // Taking off more buffers than have been played is an OpenAL error. The false also ends the
    // caller's loop that empties the queue.
    if (get(AL_BUFFERS_PROCESSED) < 1) return false;
    ALuint played = 0;
    alSourceUnqueueBuffers(name_, 1, &played);
    return played != 0;
}

ALint Source::get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(name_, property, &value);
    return value;
}

}  // namespace wyn
