#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

/// The game's source of chance, for the main thread. It is not for secrets.
namespace engine::Random {

/// Makes every later draw repeatable.
void seed(std::uint64_t value);

/// From `low` to `high`, both included; `low` when the range is empty.
int between(int low, int high);

/// From 0 to `count` - 1; 0 when `count` is 0.
std::size_t index(std::size_t count);

/// From `low` up to `high`.
float real(float low = 0, float high = 1);

/// One element of a list that is not empty.
template <class List>
auto pick(const List& list) {
    return *std::next(std::begin(list), static_cast<std::ptrdiff_t>(index(std::size(list))));
}

template <class List>
void shuffle(List& list) {
    for (std::size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[index(left)]);
}

}  // namespace engine::Random
