#pragma once

#include <span>

#include <AL/al.h>

namespace wyn {

/// An OpenAL buffer, which must outlive its use by any source.
class Buffer {
public:
    Buffer() { alGenBuffers(1, &name_); }
    ~Buffer() { alDeleteBuffers(1, &name_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    /// Takes interleaved 16-bit samples.
    void fill(std::span<const char> samples, int channels, int rate);
    ALuint name() const { return name_; }

private:
    ALuint name_ = 0;
};

/// An OpenAL source.
class Source {
public:
    Source() { alGenSources(1, &name_); }
    ~Source() { alDeleteSources(1, &name_); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    /// Cuts off what it was playing.
    void start(const Buffer& buffer, bool loop, float pitch, float gain);
    void play() { alSourcePlay(name_); }
    void pause() { alSourcePause(name_); }
    /// Plays on only when paused.
    void resume();
    /// Stops, and lets go of its buffers.
    void reset();
    void stop() { alSourceStop(name_); }
    /// Clamped to 0..1.
    void setGain(float gain);

    bool isPlaying() const { return get(AL_SOURCE_STATE) == AL_PLAYING; }
    bool isStopped() const { return get(AL_SOURCE_STATE) == AL_STOPPED; }
    bool holds(const Buffer& buffer) const { return static_cast<ALuint>(get(AL_BUFFER)) == buffer.name(); }

    void queue(const Buffer& buffer);
    /// Takes the oldest buffer off the queue if it has been played.
    bool unqueuePlayed();

private:
    ALint get(ALenum property) const;

    ALuint name_ = 0;
};

}  // namespace wyn
