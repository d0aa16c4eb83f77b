#pragma once

#include <string>
#include <vector>

#include "define/Types.h"

namespace Scenes {

/// A line that is only heard once the player has met its speaker.
struct CatVoice {
    Id charId;
    const char* clip;
};

/// Plays one clip at random, from those that are always there and those of the cats that the player has.
void playVoice(std::vector<std::string> always, const std::vector<CatVoice>& whenOwned);

}  // namespace Scenes
