#pragma once

#include <cstdint>
#include <functional>

/// The device's clock. A replacement outlives `destroySingletons()`, as time outlives a restart.
namespace engine::Clock {

/// Seconds since 1970, with their fraction.
double preciseNow();

/// Whole seconds since 1970.
std::int64_t now();

/// Replaces the clock; an empty function brings the system's back.
void setSource(std::function<double()> source);

}  // namespace engine::Clock
