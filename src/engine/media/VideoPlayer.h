#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

class MovieFile;

/// Plays a movie file with its sound, on black. It keeps the game's time, so it waits while the game is in the
/// background.
class VideoPlayer : public Widget {
public:
    enum class EventType { Playing, Paused, Stopped, Completed };

    VideoPlayer();
    ~VideoPlayer() override;

    void setFileName(std::string name) { fileName_ = std::move(name); }
    void setKeepAspectRatioEnabled(bool keeps) { keepsShape_ = keeps; }
    /// Covers the window, whatever the node's own place and size.
    void setFullScreenEnabled(bool fullScreen) { fullScreen_ = fullScreen; }
    /// From 0 to 1.
    void setVolume(float volume) { volume_ = volume; }
    void addEventListener(Callback<void(EventType)> listener) { listener_ = std::move(listener); }

    /// From the start, or from where it was paused. A file that cannot be played completes on the next frame.
    void play();
    /// These two raise their events at once, unless there is nothing to pause or to stop.
    void pause();
    void stop();
    bool isPlaying() const;

    void cleanup() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    class Speaker;

    void advance(float seconds);
    void close();

    std::string fileName_;
    Callback<void(EventType)> listener_;
    std::unique_ptr<MovieFile> movie_;
    std::unique_ptr<Speaker> speaker_;
    RefPtr<Texture> texture_;
    double time_ = 0;
    float volume_ = 1;
    bool pictureChanged_ = false;
    bool keepsShape_ = true;
    bool fullScreen_ = false;
};

}  // namespace engine
