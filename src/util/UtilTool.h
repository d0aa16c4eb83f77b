#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Util {

/// The game's formatting of numbers, times and texts, and typed reading of value maps.
///
/// Times are Unix seconds, "now" is the device's clock, and calendar dates are in the device's time zone.
class UtilTool {
public:
    UtilTool() = delete;

    /// "1,234,567". A positive cap is written in place of any larger value.
    static std::string format3CommaString(std::int64_t value, std::int64_t cap = 0);
    /// The number, or the cap with its mark ("999+") when the number is larger.
    static std::string formatMaxString(std::int64_t value, std::int64_t cap, std::string_view mark,
                                       bool isMarkFirst = false);

    static std::int64_t getTimestampSeconds();
    /// Negative for a time that is still to come.
    static double getElapsedTime(double time);
    static double getRemainingTime(double now, double end);
    static double getAddSecondTragetTimeUnixTime(double time, std::int64_t seconds);
    static double getAddSecondUnixTime(std::int64_t seconds);
    /// Both ends count as inside. An end before the start means the next day: a window over midnight.
    static bool betweenUnixTime(double start, double end, double time);
    static bool deadlineOutsideUnixTime(double deadline, double time);
    /// Today at a clock time such as "6:00:00".
    static std::int64_t convertUnixTimehhmmss(std::string_view clockTime);
    /// Reads "2026-04-01 12:00:00", where the clock time may be left out. A text that is no date gives 0.
    static std::int64_t convertTimeStampYmdHMS(std::string_view dateTime);

    /// A span in its largest unit: "2日", "1時間30分", "5分", "40秒", or " -- " when none is left.
    static std::string formatSecond(std::int64_t seconds);
    /// The same for more than an hour; otherwise empty.
    static std::string formatSecondMinHour(std::int64_t seconds);
    /// "2026/4/1 09:05:00", and its shorter forms.
    static std::string formatStrHHHHMMDDHHMMSS(double time);
    static std::string formatStrHHHHMMDDHHMM(double time);
    static std::string formatStrHHHHMMDD(double time);
    /// "2026-04-01 09:05:00", as the master files write it.
    static std::string logTime(double time);

    /// Replaces every occurrence; what was put in is not searched again.
    static std::string replaceStr(std::string_view text, std::string_view from, std::string_view to);
    static bool isMatchString(std::string_view text, std::string_view part);
    static bool isEqualString(std::string_view a, std::string_view b) { return a == b; }
    /// Removes plain and full-width spaces, wherever they stand.
    static std::string trimString(std::string_view text);
    /// The length of the UTF-8 sequence that a byte starts; 0 when it starts none.
    static int cntByte(unsigned char lead);
    /// The first characters of a text. A stray byte counts as one.
    static std::string cutString(std::string_view text, int count);
    /// A separator at the very end adds no empty part.
    static std::vector<std::string> split(std::string_view text, char separator);

    /// These give the fallback for a key that is absent or null.
    static int getInt(const engine::ValueMap& map, std::string_view key, int fallback = 0);
    static double getDouble(const engine::ValueMap& map, std::string_view key, double fallback = 0);
    static bool getBool(const engine::ValueMap& map, std::string_view key, bool fallback = false);
    static std::string getString(const engine::ValueMap& map, std::string_view key, std::string_view fallback = {});
    static engine::ValueMap getValueMap(const engine::ValueMap& map, std::string_view key,
                                        const engine::ValueMap& fallback = {});
    static engine::ValueVector getValueVector(const engine::ValueMap& map, std::string_view key,
                                              const engine::ValueVector& fallback = {});
    /// Unlike the others, this reads a null as 0.
    static std::int64_t getInt64(const engine::ValueMap& map, std::string_view key, std::int64_t fallback = 0);
};

}  // namespace Util
