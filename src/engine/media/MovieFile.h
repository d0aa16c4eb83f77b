#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"

namespace engine {

/// Decodes a movie from its start to its end. Times are seconds, and never go back.
class MovieFile {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Null when the file holds no pictures that can be decoded.
    static std::unique_ptr<MovieFile> open(const std::string& fullPath);
    ~MovieFile();

    double getDuration() const;
    /// Moves on to the picture that shows at that time; true when that is a new one.
    bool advanceTo(double time);
    Image getPicture() const;
    /// The interleaved samples from the end of the last call up to that time; none for a silent movie.
    std::vector<std::int16_t> readSoundUntil(double time);

private:
    class Track;
    explicit MovieFile(const std::string& fullPath);

    std::unique_ptr<Track> pictures_;
    std::unique_ptr<Track> sound_;
};

}  // namespace engine
