#pragma once

#include <vector>

#include "engine/base/Callback.h"

namespace Scenes::Tutorial {

inline constexpr int kLastCheckpoint = 29;

using Step = engine::Callback<>;

/// What happens at one checkpoint, before and after the navigator's talk.
struct Checkpoint {
    std::vector<Step> front;
    std::vector<Step> after;
};

/// Without steps for a number that has none.
const Checkpoint& checkpoint(int number);

}  // namespace Scenes::Tutorial
