/*
 * Resolves the track's full path once, then plays it as a single clip, replacing the one it
 * started before.
 */
#include "audio/wyn/AVMusicStream.h"

#include "engine/services/FileUtils.h"

namespace wyn {

bool AVMusicStream::prepare(const std::string& path, bool) {
    path_ = engine::FileUtils::getInstance()->fullPathForFilename(path);
    return !path_.empty();
}

void AVMusicStream::play(bool loop) {
    stop();
    audioId_ = player_.play(path_, loop, 1);
}

}  // namespace wyn
