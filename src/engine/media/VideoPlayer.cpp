/*
 * Plays a movie as a node, on a clock fed by the frame timer. play() opens the file and the sound
 * queue and schedules advance(), which moves the picture on, tops up the sound and adds the
 * frame's seconds; draw() uploads a changed picture and paints it. A live Speaker is what marks
 * the player as playing, while an open movie without one is paused.
 */
#include "engine/media/VideoPlayer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/media/MovieFile.h"
#include "engine/scene/Director.h"
#include "engine/services/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kTimer = "playback";
/// How far the queued sound is ahead of the picture: enough to bridge a slow frame.
constexpr double kSoundLead = 0.2;

// The smaller of the two ratios makes the whole picture fit: 1920 by 1080 in a room of 800 by 800
// becomes 800 by 450, placed at (0, 175).
Rect fitted(Size picture, const Rect& room) {
    const Size size = picture * std::min(room.size.width / picture.width, room.size.height / picture.height);
    return {room.center() - size.center(), size};
}

}  // namespace

/// A queue of samples on the sound card, or nowhere when there is none.
class VideoPlayer::Speaker {
public:
    Speaker() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        const SDL_AudioSpec format{
            .freq = MovieFile::kSampleRate, .format = AUDIO_S16SYS, .channels = MovieFile::kChannels, .samples = 1024};
        // As no change of format is allowed, SDL converts to what the hardware takes. A device
        // opens paused, and its number is 0 on failure, which makes queue() do nothing.
        if (started_) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (device_) SDL_PauseAudioDevice(device_, 0);
    }

    ~Speaker() {
        if (device_) SDL_CloseAudioDevice(device_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void queue(std::vector<std::int16_t> samples, float volume) const {
        if (!device_ || samples.empty()) return;
        for (auto& sample : samples) sample = static_cast<std::int16_t>(sample * std::clamp(volume, 0.0f, 1.0f));
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(std::span(samples).size_bytes()));
    }

private:
    bool started_;
    SDL_AudioDeviceID device_ = 0;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play() {
    if (isPlaying()) return;
    if (!movie_) {
        movie_ = MovieFile::open(FileUtils::getInstance()->fullPathForFilename(fileName_));
        // Playing goes on without a movie; the first advance() then closes and reports Completed.
        if (!movie_) reportMissing("movie", fileName_);
        time_ = 0;
    }
    speaker_ = std::make_unique<Speaker>();
    scheduleEachFrame(kTimer, [this](float seconds) { advance(seconds); });
    listener_(EventType::Playing);
}

void VideoPlayer::pause() {
    if (!isPlaying()) return;
    unschedule(kTimer);
    speaker_.reset();
    listener_(EventType::Paused);
}

void VideoPlayer::stop() {
    // A paused movie is still open, so it can be stopped as well.
    if (!movie_ && !isPlaying()) return;
    close();
    listener_(EventType::Stopped);
}

bool VideoPlayer::isPlaying() const { return speaker_ != nullptr; }

void VideoPlayer::cleanup() {
    close();
    Widget::cleanup();
}

void VideoPlayer::draw(Renderer& renderer, const DrawState& state) {
    // The flag is true only while movie_ is open, as close() clears both. The last picture stays
    // in texture_ afterwards.
    if (std::exchange(pictureChanged_, false)) {
        if (!texture_) texture_ = makeRef<Texture>(Size());
        texture_->update(movie_->getPicture());
    }
    const Rect room{{}, fullScreen_ ? Director::getInstance()->getWinSize() : getContentSize()};
    const Affine place = fullScreen_ ? Affine() : state.transform;
    renderer.fillRect(room, {place, state.tint * kBlack});
    if (!texture_) return;
    renderer.drawFrame(texture_.get(), keepsShape_ ? fitted(texture_->getContentSize(), room) : room,
                       {place, state.tint});
}

void VideoPlayer::advance(float seconds) {
    if (!movie_ || time_ >= movie_->getDuration()) {
        close();
        return listener_(EventType::Completed);
    }
    // Or-ing keeps a change that has not been drawn yet. Sound is read ahead: at 1.0 s it is
    // queued up to 1.2 s.
    pictureChanged_ |= movie_->advanceTo(time_);
    speaker_->queue(movie_->readSoundUntil(time_ + kSoundLead), volume_);
    time_ += seconds;
}

void VideoPlayer::close() {
    unschedule(kTimer);
    speaker_.reset();
    movie_.reset();
    pictureChanged_ = false;
}

}  // namespace engine
