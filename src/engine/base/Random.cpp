#include "engine/base/Random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seed(std::uint64_t value) { generator().seed(value); }

int between(int low, int high) { return low >= high ? low : std::uniform_int_distribution(low, high)(generator()); }

std::size_t index(std::size_t count) {
    return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(generator());
}

float real(float low, float high) { return low + (high - low) * std::generate_canonical<float, 24>(generator()); }

}  // namespace engine::Random
