/*
 * Decodes the pictures and the sound of a movie file through FFmpeg. Each of the two tracks keeps
 * a current frame and one decoded ahead, and moves on when the time asked for reaches the
 * timestamp of the next. The owner calls with rising times, since nothing here seeks back.
 * Pictures are converted when they are asked for, and sound as its frames fall due.
 */
#include "engine/media/MovieFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// Fits the FFmpeg functions that take the address of a pointer to unique_ptr. They also set that
// pointer to null, which here changes just the local copy.
template <class T, void (*release)(T**)>
struct Release {
    void operator()(T* object) const { release(&object); }
};

template <class T, void (*release)(T**)>
using Owned = std::unique_ptr<T, Release<T, release>>;

/// The scaler may write a little past the last row.
constexpr std::size_t kSparePixels = 64;
/// The fast path of the conversion to RGB leaves the last columns of a width that is not a multiple of eight unwritten.
constexpr int kScaling = SWS_BILINEAR | SWS_ACCURATE_RND;

}  // namespace

/// One stream of the file. Each reads the file for itself, so that sound can run ahead of the pictures.
class MovieFile::Track {
public:
    // Any failure leaves `hasNext_` false, so a missing or undecodable stream acts like one that
    // has ended. On success the first frame is already decoded.
    Track(const std::string& fullPath, AVMediaType type) {
        AVFormatContext* file = nullptr;
        // The "file:" prefix keeps FFmpeg from taking a path with a colon in it for another
        // protocol.
        if (avformat_open_input(&file, ("file:" + fullPath).c_str(), nullptr, nullptr) < 0) return;
        file_.reset(file);
        const AVCodec* codec = nullptr;
        if (avformat_find_stream_info(file, nullptr) < 0) return;
        const int index = av_find_best_stream(file, type, -1, -1, &codec, 0);
        if (index < 0) return;
        stream_ = file->streams[index];
        decoder_.reset(avcodec_alloc_context3(codec));
        hasNext_ = avcodec_parameters_to_context(decoder_.get(), stream_->codecpar) >= 0 &&
                   avcodec_open2(decoder_.get(), codec, nullptr) >= 0 && decodeNext();
    }

    bool hasNext() const { return hasNext_; }
    double duration() const { return static_cast<double>(file_->duration) / AV_TIME_BASE; }

    /// Makes the next frame the current one, if it is due by then.
    bool step(double time) {
        // Timestamps count in units of the stream: 45 at a time base of 1/30 is due at 1.5
        // seconds.
        if (!hasNext_ || static_cast<double>(next_->best_effort_timestamp) * av_q2d(stream_->time_base) > time)
            return false;
        // The swap comes before decoding, which then overwrites the old current frame. After the
        // last frame, `current_` keeps it.
        std::swap(current_, next_);
        hasNext_ = decodeNext();
        return true;
    }

    Image picture() {
        const AVFrame& frame = *current_;
        // No frame has been stepped to yet, so a single black pixel stands in.
        if (frame.width == 0) return {1, 1, kBlack};
        // The call reuses the context or frees it and makes a new one, so ownership is handed over
        // first and the result taken back.
        scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                           AV_PIX_FMT_RGBA, kScaling, nullptr, nullptr, nullptr));
        Image image;
        image.width = frame.width;
        image.height = frame.height;
        const auto count = static_cast<std::size_t>(frame.width) * frame.height;
        image.pixels.resize(count + kSparePixels);
        // RGBA is packed into one plane, so the other three pointers stay null.
        std::uint8_t* const planes[4] = {&image.pixels.data()->r};
        const int strides[4] = {frame.width * static_cast<int>(sizeof(Color))};
        if (scaler_) sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
        image.pixels.resize(count);
        return image;
    }

    void appendSound(std::vector<std::int16_t>& samples) {
        const Owned<AVFrame, av_frame_free> converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, kChannels);
        converted->sample_rate = kSampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        // The first call sets up the resampler from the two frames. A frame that fails to convert
        // is left out.
        if (swr_convert_frame(resampler_.get(), converted.get(), current_.get()) < 0) return;
        const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
        // The samples of the channels are interleaved in the first plane, and `nb_samples` counts
        // them per channel.
        samples.insert(samples.end(), first, first + converted->nb_samples * kChannels);
    }

private:
    bool decodeNext() {
        int status = 0;
        // EAGAIN means that the decoder needs more input, so packets are fed until a frame comes
        // out or an error ends the loop. Packets of other streams are dropped.
        while ((status = avcodec_receive_frame(decoder_.get(), next_.get())) == AVERROR(EAGAIN)) {
            const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
            if (av_read_frame(file_.get(), packet.get()) < 0) {
                // An empty packet tells the decoder to hand out the frames it still holds, after
                // which it reports the end.
                avcodec_send_packet(decoder_.get(), nullptr);
            } else if (packet->stream_index == stream_->index) {
                avcodec_send_packet(decoder_.get(), packet.get());
            }
        }
        return status >= 0;
    }

    Owned<AVFormatContext, avformat_close_input> file_;
    Owned<AVCodecContext, avcodec_free_context> decoder_;
    Owned<AVFrame, av_frame_free> current_{av_frame_alloc()};
    Owned<AVFrame, av_frame_free> next_{av_frame_alloc()};
    Owned<SwrContext, swr_free> resampler_{swr_alloc()};
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> scaler_{nullptr, sws_freeContext};
    // Belongs to `file_`.
    const AVStream* stream_ = nullptr;
    bool hasNext_ = false;
};

MovieFile::MovieFile(const std::string& fullPath)
    : pictures_(std::make_unique<Track>(fullPath, AVMEDIA_TYPE_VIDEO)),
      sound_(std::make_unique<Track>(fullPath, AVMEDIA_TYPE_AUDIO)) {}

// Defined here, where Track is a complete type, as unique_ptr needs to delete it.
MovieFile::~MovieFile() = default;

std::unique_ptr<MovieFile> MovieFile::open(const std::string& fullPath) {
    // Applies to FFmpeg in the whole process, not just to this movie.
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<MovieFile> movie(new MovieFile(fullPath));
    // A movie without sound is accepted; one without a picture that can be decoded gives null.
    return movie->pictures_->hasNext() ? std::move(movie) : nullptr;
}

double MovieFile::getDuration() const { return pictures_->duration(); }

// Steps over pictures that are overdue, so a late caller gets the newest one due. False means that
// the picture has not changed.
bool MovieFile::advanceTo(double time) {
    bool moved = false;
    while (pictures_->step(time)) moved = true;
    return moved;
}

Image MovieFile::getPicture() const { return pictures_->picture(); }

// Returns the sound that has fallen due since the last call, in whole frames, so it may reach a
// little past `time`. Empty when nothing is due or there is no sound.
std::vector<std::int16_t> MovieFile::readSoundUntil(double time) {
    std::vector<std::int16_t> samples;
    while (sound_->step(time)) sound_->appendSound(samples);
    return samples;
}

}  // namespace engine
