#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "audio/wyn/MusicStream.h"
#include "audio/wyn/OggDecoder.h"
#include "audio/wyn/Source.h"

namespace wyn {

/// Streams an Ogg file through two buffers, which a thread of its own refills in turn.
class OggMusicStream : public MusicStream {
public:
    ~OggMusicStream() override;

    bool prepare(const std::string& path, bool encrypted) override;
    void play(bool loop) override;
    void stop() override;
    void pause() override { source_.pause(); }
    void resume() override { source_.resume(); }
    bool isPlaying() const override { return source_.isPlaying(); }
    float getVolume() const override { return volume_; }
    void setVolume(float volume) override;

private:
    void update();
    /// False when there is nothing more to come.
    bool queueNextBuffer();
    void join();

    // While the thread runs, it alone touches these four.
    OggDecoderInMemory decoder_;
    std::array<Buffer, 2> buffers_;
    std::size_t nextBuffer_ = 0;
    bool loop_ = false;

    Source source_;
    float volume_ = 1;

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopRequested_ = false;
};

}  // namespace wyn
