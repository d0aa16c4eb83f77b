/*
 * Pins down the text, time and map helpers with tables of inputs and expected results, chosen
 * around the points where the outcome changes. The date tests first create a Sandbox, and their
 * expected values hold only while the current time equals its kNow, noon on 2026-04-01 in the
 * local zone. The remaining tests depend on nothing but their arguments.
 */
#include "util/UtilTool.h"

#include "engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Util {
namespace {

using Texts = std::vector<std::string>;

TEST(UtilTool, GroupsAndCapsNumbers) {
    // A cap of 0 means no cap, which is why 1,000,005 comes through whole while 999 with a cap of
    // 100 is cut to 100.
    const std::tuple<std::int64_t, std::int64_t, std::string> cases[] = {
        {0, 0, "0"},
        {999, 100, "100"},
        {1'000'005, 0, "1,000,005"},
        {-123, 0, "-123"},
        {1000, 0, "1,000"},
        {-1234, 9'999'999, "-1,234"},
        {12'345'678, 9'999'999, "9,999,999"},
    };
    for (const auto& [value, cap, text] : cases) EXPECT_EQ(UtilTool::format3CommaString(value, cap), text);

    EXPECT_EQ(UtilTool::formatMaxString(999, 999, "+"), "999");
    EXPECT_EQ(UtilTool::formatMaxString(1000, 999, "+"), "999+");
    EXPECT_EQ(UtilTool::formatMaxString(1000, 999, "+", true), "+999");
}

TEST(UtilTool, ASpanChangesItsUnitJustAboveEachBoundary) {
    // A boundary value still belongs to the smaller unit, so 3600 is 60 minutes and 3601 is one
    // hour. Remainders are dropped and a zero part is left out: 3661 shows one hour and one minute
    // without its last second.
    const std::tuple<int, std::string, std::string> cases[] = {
        {-5, " -- ", ""},
        {0, " -- ", ""},
        {60, "60秒", ""},
        {61, "1分", ""},
        {3600, "60分", ""},
        {3601, "1時間", "1時間"},
        {3661, "1時間1分", "1時間1分"},
        {86400, "24時間", "24時間"},
        {86401, "1日", "1日"},
    };
    for (const auto& [seconds, text, longOnly] : cases) {
        EXPECT_EQ(UtilTool::formatSecond(seconds), text);
        EXPECT_EQ(UtilTool::formatSecondMinHour(seconds), longOnly);
    }
}

TEST(UtilTool, DatesAreInLocalTime) {
    const Sandbox device;
    // 4,102,444,800 is midnight UTC at the start of 2100, so reading it as 09:00 requires a local
    // zone nine hours ahead of UTC. It also exceeds a signed 32-bit integer. Text that holds no
    // usable date gives 0.
    const std::pair<std::string, std::int64_t> cases[] = {
        {"2026-04-01 12:00:00", Sandbox::kNow},
        {"2026-4-1", Sandbox::kNow - 12 * 3600},
        {"2100-01-01 09:00:00", 4'102'444'800},
        {"", 0},
        {"0", 0},
        {"0000-00-00 00:00:00", 0},
        {"soon", 0},
    };
    for (const auto& [text, time] : cases) EXPECT_EQ(UtilTool::convertTimeStampYmdHMS(text), time) << text;

    // A bare time falls on the current day, so 6:05:09 lies 5 h 54 min 51 s before noon.
    const std::int64_t morning = UtilTool::convertUnixTimehhmmss("6:05:09");
    EXPECT_EQ(UtilTool::formatStrHHHHMMDDHHMMSS(morning), "2026/4/1 06:05:09");
    EXPECT_EQ(UtilTool::getElapsedTime(morning), 5 * 3600 + 54 * 60 + 51);
    EXPECT_EQ(UtilTool::formatStrHHHHMMDDHHMM(UtilTool::getAddSecondUnixTime(13 * 3600)), "2026/4/2 01:00");
}

TEST(UtilTool, DatesOnBothSidesOfAClockChangeReadBackUnchanged) {
    const Sandbox device;
    Sandbox::setTimeZone("EST5EDT,M3.2.0,M11.1.0");
    // These times sit just outside the hour skipped in March and the hour repeated in November, so
    // each one names a single instant.
    for (const char* text :
         {"2026-03-08 01:59:59", "2026-03-08 03:00:00", "2026-11-01 00:59:59", "2026-11-01 02:00:00"}) {
        EXPECT_EQ(UtilTool::logTime(UtilTool::convertTimeStampYmdHMS(text)), text);
    }
}

TEST(UtilTool, AWindowIncludesItsEndsAndMayCrossMidnight) {
    // An end before the start counts as the next day, making 22 to 2 run from hour 22 to hour 26.
    // The tested time is not shifted likewise: 25 is inside, but 1 is not.
    const std::tuple<int, int, int, bool> hours[] = {
        {6, 9, 6, true},   {6, 9, 9, true},    {6, 9, 5, false},  {6, 9, 10, false},
        {22, 2, 25, true}, {22, 2, 27, false}, {22, 2, 1, false},
    };
    for (const auto& [start, end, time, isInside] : hours) {
        EXPECT_EQ(UtilTool::betweenUnixTime(start * 3600, end * 3600, time * 3600), isInside) << start << ' ' << time;
    }
}

TEST(UtilTool, CutsBetweenCharactersEvenInBrokenText) {
    // The count is in characters, whether they take one byte or four. A stray byte such as \x80
    // counts as one character, and a sequence cut short at the end of the text is kept as it is.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"あいうえおかきくけこ", 8, "あいうえおかきく"},
        {"aé猫🐈z", 4, "aé猫🐈"},
        {"ねこ", 2, "ねこ"},
        {"ねこ", 0, ""},
        {"\x80\xFFねこ", 3, "\x80\xFFね"},
        {"a\xE3\x81", 5, "a\xE3\x81"},
    };
    for (const auto& [text, count, cut] : cases) EXPECT_EQ(UtilTool::cutString(text, count), cut);
}

TEST(UtilTool, SplitsReplacesAndTrims) {
    const std::pair<std::string, Texts> cases[] = {{"", {}}, {"a;", {"a"}}, {";", {""}}, {"a;;b", {"a", "", "b"}}};
    for (const auto& [text, parts] : cases) EXPECT_EQ(UtilTool::split(text, ';'), parts);

    // Inserted text is not searched again; otherwise replacing "a" with "aa" would never end.
    EXPECT_EQ(UtilTool::replaceStr("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(UtilTool::trimString(" き　な こ　"), "きなこ");
}

TEST(UtilTool, GettersFallBackOnlyWhereNothingIsHeld) {
    const engine::ValueMap map{{"text", "12"}, {"id", 9'007'199'254'740'991.0}, {"null", engine::Value()}};
    EXPECT_EQ(UtilTool::getInt(map, "text", 5), 12);
    EXPECT_EQ(UtilTool::getInt(map, "null", 5), 5);
    EXPECT_EQ(UtilTool::getString(map, "absent", "none"), "none");
    EXPECT_EQ(UtilTool::getInt64(map, "id", 5), 9'007'199'254'740'991);
    EXPECT_EQ(UtilTool::getInt64(map, "absent", 5), 5);
    // A null entry gives 0 here, although getInt returns the fallback for the same key.
    EXPECT_EQ(UtilTool::getInt64(map, "null", 5), 0);
    EXPECT_TRUE(UtilTool::getValueMap(map, "text", map).empty());
    EXPECT_EQ(UtilTool::getValueMap(map, "absent", map), map);
}

}  // namespace
}  // namespace Util
