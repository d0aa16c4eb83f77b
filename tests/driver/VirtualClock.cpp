/*
 * Parses the start time and feeds `engine::Clock` from a counter that moves only by `advance`.
 */
#include "driver/VirtualClock.h"

#include <ctime>
#include <stdexcept>

#include "engine/base/Clock.h"

namespace drive {

VirtualClock::VirtualClock(const std::string& start) {
    // -1 leaves it to `mktime` to find out whether daylight saving time applies.
    std::tm time{.tm_isdst = -1};
    const char* rest = strptime(start.c_str(), "%Y-%m-%d %H:%M:%S", &time);
    if (!rest || *rest) throw std::runtime_error(start + " is not a time like 2026-04-01 12:00:00");
    now_ = static_cast<double>(std::mktime(&time));
    engine::Clock::setSource([this] { return now_.load(); });
}

// The source holds `this`, so it must not outlive the object.
VirtualClock::~VirtualClock() { engine::Clock::setSource({}); }

}  // namespace drive
