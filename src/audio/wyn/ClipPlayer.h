#pragma once

#include <map>
#include <string>

#include "audio/wyn/Source.h"

namespace wyn {

/// Stands in for an engine's general-purpose audio player: plays whole WAV and Ogg files, any number at once.
///
/// An id that is unknown or has finished is ignored.
class ClipPlayer {
public:
    static constexpr int kInvalidId = -1;

    int play(const std::string& path, bool loop, float volume);
    void stop(int id) { clips_.erase(id); }
    void pause(int id);
    void resume(int id);
    bool isPlaying(int id) const;
    bool hasFinished(int id) const;
    float getVolume(int id) const;
    void setVolume(int id, float volume);

    /// Ends every clip of that file.
    void uncache(const std::string& path);
    void end() { clips_.clear(); }

private:
    struct Clip {
        std::string path;
        float volume = 0;
        Buffer buffer;
        Source source;
    };

    std::map<int, Clip> clips_;
    int nextId_ = 0;
};

}  // namespace wyn
