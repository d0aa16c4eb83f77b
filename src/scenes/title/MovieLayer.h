#pragma once

#include "engine/media/VideoPlayer.h"
#include "framework/base/Triad.h"

namespace Scenes {

struct MovieModel : Model {
    bool enableSkip = false;
};

class MovieView : public View<MovieModel> {
public:
    void initView() override;
    void loadMovie(const std::string& path);
    void playMovie();
    void endMovie();
    bool isPlayMovie() const { return player_ && player_->isPlaying(); }

    Callback<> skipCallback;
    Callback<> endCallback;

private:
    void videoEventCallback(VideoPlayer::EventType event);

    WeakRef<VideoPlayer> player_;
    bool stopping_ = false;
};

/// Plays a movie over the whole window. It stays in place afterwards, and can play again.
class MovieLayer : public LayerTriad<MovieLayer, MovieModel, MovieView> {
public:
    void createModule();

    /// Without the file there is nothing to play.
    void initMovie(const std::string& path) { getView()->loadMovie(path); }
    void playMovie() { getView()->playMovie(); }
    /// Runs `endCallback`, whether or not the movie was playing.
    void stopMovie() { getView()->endMovie(); }
    void endMovie() { endCallback(); }
    bool isPlayMovie() const { return getView()->isPlayMovie(); }
    void setEnableSkip(bool enable) { getModel()->enableSkip = enable; }

    Callback<> endCallback;
    /// Runs on the skip button while skipping is enabled.
    Callback<> skipCallback;
};

}  // namespace Scenes
