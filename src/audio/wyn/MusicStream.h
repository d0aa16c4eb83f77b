/*
 * Lets the engine hold tracks of different formats alike: `prepare` opens the file, and only a
 * stream for which it returned true is kept and played.
 */
#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace wyn {

/// One music track.
class MusicStream : public engine::Ref {
public:
    virtual bool prepare(const std::string& path, bool encrypted) = 0;

    /// Starts from the beginning.
    virtual void play(bool loop) = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isPlaying() const = 0;

    virtual float getVolume() const = 0;
    virtual void setVolume(float volume) = 0;
};

}  // namespace wyn
