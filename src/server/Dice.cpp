/*
 * Draws every roll of a `Dice` from one engine, a seeded `std::mt19937_64` or else
 * `std::random_device`. Equal seeds repeat the rolls only while the calls come in the same order.
 */
#include "server/Dice.h"

#include <random>

namespace server {

struct Dice::Source {
    std::random_device system;
    std::optional<std::mt19937_64> seeded;
};

Dice::Dice(std::optional<std::uint64_t> seed) : source_(std::make_unique<Source>()) {
    if (seed) source_->seeded.emplace(*seed);
}

Dice::~Dice() = default;

std::int64_t Dice::between(std::int64_t low, std::int64_t high) {
    // The distribution below requires that `low` is not above `high`.
    if (high <= low) return low;
    std::uniform_int_distribution<std::int64_t> range(low, high);
    return source_->seeded ? range(*source_->seeded) : range(source_->system);
}

std::string Dice::secret(int length) {
    constexpr std::string_view kAlphabet = "abcdefghjkmnpqrstuvwxyz23456789";
    std::string text;
    while (std::ssize(text) < length) text += kAlphabet[between(0, std::ssize(kAlphabet) - 1)];
    return text;
}

}  // namespace server
