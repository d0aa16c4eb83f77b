#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/graphics/Image.h"

namespace engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

/// A premultiplied copy of a surface of any format.
Image imageOf(SDL_Surface& surface);

}  // namespace engine
