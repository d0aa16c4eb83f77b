#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "audio/wyn/Source.h"

namespace wyn {

/// A whole sound as interleaved 16-bit samples.
struct AudioData {
    std::vector<char> samples;
    int channels = 0;
    int rate = 0;
};

/// Decodes a sound file that is not Ogg. The pool knows no such format, so these files stay silent.
inline std::optional<AudioData> DecodeAudioData(const std::string& /*path*/) { return std::nullopt; }

/// Plays short Ogg files, each decoded once, on a fixed set of sources: one half for effects, the other for voices.
///
/// A sound id is the index of a source, so it passes to the next sound played there. Unknown ids are ignored.
class SoundPool {
public:
    void setup(unsigned halfSize);
    void cleanup();

    void load(const std::string& path, bool encrypted);
    void unload(const std::string& path);
    void unloadAll();

    /// Takes the sources of its half in turn, whether they are busy or not. Returns 0 when nothing plays.
    unsigned play(const std::string& path, bool loop, float pitch, float gain, bool encrypted, bool isSe);
    void pause(unsigned id);
    /// Restarts a sound that had stopped.
    void resumeSound(unsigned id);
    void stop(unsigned id);

    void pauseAll();
    /// Leaves stopped sounds stopped.
    void resumeAll();
    void stopAll();
    void stopAllSe();
    void stopAllVoice();

private:
    unsigned halfSize() const { return sources_.size() / 2; }

    std::map<std::string, Buffer> buffers_;
    std::vector<Source> sources_;
    unsigned seCursor_ = 0;
    unsigned voiceCursor_ = 0;
};

}  // namespace wyn
