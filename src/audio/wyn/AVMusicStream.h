/*
 * Maps one track onto one clip: the calls are passed to the shared `ClipPlayer` under the id of
 * the last `play`.
 */
#pragma once

#include "audio/wyn/ClipPlayer.h"
#include "audio/wyn/MusicStream.h"

namespace wyn {

/// A track in another format than Ogg, which the clip player plays.
class AVMusicStream : public MusicStream {
public:
    explicit AVMusicStream(ClipPlayer& player) : player_(player) {}
    // Ends every clip of this file, those started by others included.
    ~AVMusicStream() override { player_.uncache(path_); }

    bool prepare(const std::string& path, bool encrypted) override;
    void play(bool loop) override;
    void stop() override { player_.stop(audioId_); }
    void pause() override { player_.pause(audioId_); }
    void resume() override { player_.resume(audioId_); }
    bool isPlaying() const override { return player_.isPlaying(audioId_); }
    float getVolume() const override { return player_.getVolume(audioId_); }
    void setVolume(float volume) override { player_.setVolume(audioId_, volume); }

private:
    ClipPlayer& player_;
    std::string path_;
    // No clip has this id, so calls before the first `play` have no effect.
    int audioId_ = ClipPlayer::kInvalidId;
};

}  // namespace wyn
