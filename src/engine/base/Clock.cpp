#include "engine/base/Clock.h"

#include <chrono>

namespace engine::Clock {
namespace {

std::function<double()> replacement;

}  // namespace

double preciseNow() {
    if (replacement) return replacement();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t now() { return static_cast<std::int64_t>(preciseNow()); }

void setSource(std::function<double()> source) { replacement = std::move(source); }

}  // namespace engine::Clock
