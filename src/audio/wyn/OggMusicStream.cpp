#include "audio/wyn/OggMusicStream.h"

#include <algorithm>
#include <chrono>

namespace wyn {
namespace {

// A buffer lasts a third of a second or more.
constexpr std::chrono::milliseconds kPollInterval{25};

}  // namespace

OggMusicStream::~OggMusicStream() { OggMusicStream::stop(); }

bool OggMusicStream::prepare(const std::string& path, bool encrypted) {
    stop();
    return decoder_.prepare(path, encrypted);
}

void OggMusicStream::play(bool loop) {
    stop();
    loop_ = loop;
    const bool hasMore = queueNextBuffer() && queueNextBuffer();
    source_.play();
    if (hasMore) thread_ = std::thread(&OggMusicStream::update, this);
}

void OggMusicStream::stop() {
    // The thread goes first, or it would take the stopped source for an underrun.
    join();
    source_.reset();
    decoder_.rewind();
}

void OggMusicStream::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    source_.setGain(volume_);
}

void OggMusicStream::update() {
    std::unique_lock lock(mutex_);
    bool hasMore = true;
    while (hasMore && !wake_.wait_for(lock, kPollInterval, [this] { return stopRequested_; })) {
        // A source that ran dry counts every buffer as played, the fresh ones too: empty the queue before refilling.
        const bool ranDry = source_.isStopped();
        int played = 0;
        while (source_.unqueuePlayed()) ++played;
        for (; played > 0 && hasMore; --played) hasMore = queueNextBuffer();
        if (ranDry) source_.play();
    }
}

bool OggMusicStream::queueNextBuffer() {
    std::vector<char> samples(OggDecoder::kChunkSize);
    samples.resize(decoder_.decodeFill(samples, loop_));
    if (samples.empty()) return false;

    Buffer& buffer = buffers_[nextBuffer_++ % buffers_.size()];
    buffer.fill(samples, decoder_.getChannels(), decoder_.getRate());
    source_.queue(buffer);
    return loop_ || !decoder_.isPositionEnd();
}

void OggMusicStream::join() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    wake_.notify_one();
    thread_.join();
    stopRequested_ = false;
}

}  // namespace wyn
