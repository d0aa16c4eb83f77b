#include "util/UtilTool.h"

#include "engine/base/Clock.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <initializer_list>

namespace Util {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr int kFirstYear = 1900;

std::tm toLocal(double time) {
    const std::time_t seconds = Value(time).asInt64();
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// Does the work of mktime, which looks at the time zone's file on every call: too slow for a table full of dates.
std::int64_t fromLocal(std::tm local) {
    const std::int64_t asIfUtc = timegm(&local);
    const auto offsetAt = [](std::int64_t time) { return toLocal(static_cast<double>(time)).tm_gmtoff; };
    return asIfUtc - offsetAt(asIfUtc - offsetAt(asIfUtc));
}

/// Reads small numbers with a separator between each two, as far as they go, and tells how many there were.
int readNumbers(std::string_view text, std::initializer_list<int*> numbers) {
    int count = 0;
    for (int* number : numbers) {
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        std::uint16_t parsed = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (result.ec != std::errc()) {
            break;
        }
        *number = parsed;
        ++count;
        text.remove_prefix(std::min(static_cast<std::size_t>(result.ptr - text.data()) + 1, text.size()));
    }
    return count;
}

Value valueOr(const ValueMap& map, std::string_view key, const Value& fallback) {
    const Value& value = engine::valueAt(map, key);
    return value.isNull() ? fallback : value;
}

}  // namespace

std::string UtilTool::format3CommaString(std::int64_t value, std::int64_t cap) {
    std::string text = std::to_string(cap > 0 ? std::min(value, cap) : value);
    const std::size_t signLength = value < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > signLength + 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    return text;
}

std::string UtilTool::formatMaxString(std::int64_t value, std::int64_t cap, std::string_view mark, bool isMarkFirst) {
    if (value <= cap) {
        return std::to_string(value);
    }
    return isMarkFirst ? fmt::format("{}{}", mark, cap) : fmt::format("{}{}", cap, mark);
}

std::int64_t UtilTool::getTimestampSeconds() { return engine::Clock::now(); }

double UtilTool::getElapsedTime(double time) { return static_cast<double>(getTimestampSeconds()) - time; }

double UtilTool::getRemainingTime(double now, double end) { return end - now; }

double UtilTool::getAddSecondTragetTimeUnixTime(double time, std::int64_t seconds) {
    return std::trunc(time) + static_cast<double>(seconds);
}

double UtilTool::getAddSecondUnixTime(std::int64_t seconds) {
    return getAddSecondTragetTimeUnixTime(static_cast<double>(getTimestampSeconds()), seconds);
}

bool UtilTool::betweenUnixTime(double start, double end, double time) {
    return start <= time && time <= std::trunc(end < start ? end + kDay : end);
}

bool UtilTool::deadlineOutsideUnixTime(double deadline, double time) { return time > deadline; }

std::int64_t UtilTool::convertUnixTimehhmmss(std::string_view clockTime) {
    std::tm local = toLocal(static_cast<double>(getTimestampSeconds()));
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    readNumbers(clockTime, {&local.tm_hour, &local.tm_min, &local.tm_sec});
    return fromLocal(local);
}

std::int64_t UtilTool::convertTimeStampYmdHMS(std::string_view dateTime) {
    constexpr int kDateFields = 3;
    std::tm local{};
    const int count = readNumbers(
        dateTime, {&local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec});
    if (count < kDateFields || local.tm_mon == 0) {  // a database writes "no date" as 0000-00-00
        return 0;
    }
    local.tm_year -= kFirstYear;
    local.tm_mon -= 1;
    return fromLocal(local);
}

std::string UtilTool::formatSecond(std::int64_t seconds) {
    if (seconds > kHour) {
        return formatSecondMinHour(seconds);
    }
    if (seconds > kMinute) {
        return fmt::format("{}分", seconds / kMinute);
    }
    return seconds > 0 ? fmt::format("{}秒", seconds) : " -- ";
}

std::string UtilTool::formatSecondMinHour(std::int64_t seconds) {
    if (seconds > kDay) {
        return fmt::format("{}日", seconds / kDay);
    }
    if (seconds <= kHour) {
        return {};
    }
    const std::int64_t minutes = seconds % kHour / kMinute;
    return fmt::format("{}時間{}", seconds / kHour, minutes > 0 ? fmt::format("{}分", minutes) : "");
}

std::string UtilTool::formatStrHHHHMMDDHHMMSS(double time) {
    return fmt::format("{}:{:02}", formatStrHHHHMMDDHHMM(time), toLocal(time).tm_sec);
}

std::string UtilTool::formatStrHHHHMMDDHHMM(double time) {
    const std::tm local = toLocal(time);
    return fmt::format("{} {:02}:{:02}", formatStrHHHHMMDD(time), local.tm_hour, local.tm_min);
}

std::string UtilTool::formatStrHHHHMMDD(double time) {
    const std::tm local = toLocal(time);
    return fmt::format("{:4}/{}/{}", std::int64_t{local.tm_year} + kFirstYear, local.tm_mon + 1, local.tm_mday);
}

std::string UtilTool::logTime(double time) {
    const std::tm local = toLocal(time);
    std::array<char, 64> text;
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

std::string UtilTool::replaceStr(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (auto hit = text.find(from); hit != std::string_view::npos && !from.empty(); hit = text.find(from)) {
        replaced.append(text.substr(0, hit)).append(to);
        text.remove_prefix(hit + from.size());
    }
    replaced.append(text);
    return replaced;
}

bool UtilTool::isMatchString(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string UtilTool::trimString(std::string_view text) { return replaceStr(replaceStr(text, " ", ""), "　", ""); }

int UtilTool::cntByte(unsigned char lead) {
    struct LeadRange {
        unsigned char last;
        int length;
    };
    constexpr LeadRange kRanges[] = {{0x7F, 1}, {0xC1, 0}, {0xDF, 2}, {0xEF, 3},
                                     {0xF7, 4}, {0xFB, 5}, {0xFD, 6}, {0xFF, 0}};
    return std::ranges::lower_bound(kRanges, lead, {}, &LeadRange::last)->length;
}

std::string UtilTool::cutString(std::string_view text, int count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        end += static_cast<std::size_t>(std::max(1, cntByte(static_cast<unsigned char>(text[end]))));
    }
    return std::string(text.substr(0, end));
}

std::vector<std::string> UtilTool::split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        parts.emplace_back(text.substr(0, text.find(separator)));
        text.remove_prefix(std::min(parts.back().size() + 1, text.size()));
    }
    return parts;
}

int UtilTool::getInt(const ValueMap& map, std::string_view key, int fallback) {
    return valueOr(map, key, fallback).asInt();
}

double UtilTool::getDouble(const ValueMap& map, std::string_view key, double fallback) {
    return valueOr(map, key, fallback).asDouble();
}

bool UtilTool::getBool(const ValueMap& map, std::string_view key, bool fallback) {
    return valueOr(map, key, fallback).asBool();
}

std::string UtilTool::getString(const ValueMap& map, std::string_view key, std::string_view fallback) {
    return valueOr(map, key, fallback).asString();
}

ValueMap UtilTool::getValueMap(const ValueMap& map, std::string_view key, const ValueMap& fallback) {
    return valueOr(map, key, fallback).asValueMap();
}

ValueVector UtilTool::getValueVector(const ValueMap& map, std::string_view key, const ValueVector& fallback) {
    return valueOr(map, key, fallback).asValueVector();
}

std::int64_t UtilTool::getInt64(const ValueMap& map, std::string_view key, std::int64_t fallback) {
    return map.contains(key) ? engine::valueAt(map, key).asInt64() : fallback;
}

}  // namespace Util
