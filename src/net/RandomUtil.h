#pragma once

#include "engine/base/Clock.h"

#include <cstdint>

namespace Network {

/// A linear congruential generator whose sequence a server can repeat from the seed.
class RandomUtil {
public:
    explicit RandomUtil(std::int64_t seed = engine::Clock::now()) { setSeed(seed); }

    void setSeed(std::int64_t seed) { seed_ = seed & kMask; }
    std::int64_t getSeed() const { return seed_; }
    std::int64_t next() { return seed_ = (seed_ * kMultiplier + kIncrement) & kMask; }

private:
    static constexpr std::int64_t kMultiplier = 1103515245;
    static constexpr std::int64_t kIncrement = 12345;
    static constexpr std::int64_t kMask = 0x7fffffff;

    std::int64_t seed_ = 0;
};

}  // namespace Network
