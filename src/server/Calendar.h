#pragma once

#include <optional>
#include <string>

#include "server/Types.h"

namespace server {

/// A day of the local calendar.
struct Date {
    explicit Date(UnixTime time);

    /// 20260401 for the first of April 2026.
    int day = 0;
    /// 1 for Sunday to 7 for Saturday.
    int weekday = 0;

    /// 202604, the form of a player's birthday.
    int month() const { return day / 100; }
};

/// Reads a local time in the form "2026-04-01 12:00:00".
std::optional<UnixTime> parseLocalTime(const std::string& text);

}  // namespace server
