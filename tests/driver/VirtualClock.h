#pragma once

#include <atomic>
#include <string>

namespace drive {

/// Stands in for the device's clock, and the local server's, for as long as it lives.
class VirtualClock {
public:
    /// From a local time such as "2026-04-01 12:00:00"; throws `std::runtime_error` on anything else.
    explicit VirtualClock(const std::string& start);
    ~VirtualClock();

    void advance(double seconds) { now_ += seconds; }

private:
    std::atomic<double> now_;
};

}  // namespace drive
