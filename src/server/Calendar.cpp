/*
 * Converts between Unix times and calendar dates in the time zone of the process.
 */
#include "server/Calendar.h"

#include <ctime>

namespace server {

Date::Date(UnixTime time) {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    day = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    weekday = local.tm_wday + 1;
}

std::optional<UnixTime> parseLocalTime(const std::string& text) {
    std::tm local{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &local)) return std::nullopt;
    // A negative value has `mktime` work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace server
