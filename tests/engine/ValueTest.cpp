/*
 * Checks how a Value converts to plain types, how containers compare, and that float arithmetic
 * rounds step by step. One table drives the conversions, and it is run under two global locales to
 * show that the locale has no say in them.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <locale>

namespace engine {
namespace {

TEST(Value, ReadsAsEveryPlainType) {
    // Whole numbers drop the fraction, so -2.75 reads as -2, and stop at the limits of their type,
    // so 1e15 reads as INT_MAX in an int. Text is read up to where its number ends. An empty text
    // is true, while "0" and "false" are not.
    const struct {
        Value value;
        std::string text;
        std::int64_t wide;
        int narrow;
        double real;
        bool flag;
    } cases[] = {
        {Value(), "", 0, 0, 0, false},
        {true, "true", 1, 1, 1, true},
        {-7, "-7", -7, -7, -7, true},
        {0.0, "0", 0, 0, 0, false},
        {-2.75, "-2.75", -2, -2, -2.75, true},
        {1e-7, "0.0000001", 0, 0, 1e-7, true},
        {1e15, "1000000000000000", 1'000'000'000'000'000, INT_MAX, 1e15, true},
        {0x1p53, "9007199254740992", 9'007'199'254'740'992, INT_MAX, 0x1p53, true},
        {-1e19, "-10000000000000000000", INT64_MIN, INT_MIN, -1e19, true},
        {" +12.5kg", " +12.5kg", 12, 12, 12.5, true},
        {"99999999999999999999", "99999999999999999999", INT64_MAX, INT_MAX, 1e20, true},
        {"nan", "nan", 0, 0, 0, true},
        {"", "", 0, 0, 0, true},
        {"0", "0", 0, 0, 0, false},
        {"false", "false", 0, 0, 0, false},
        {ValueVector{1, 2}, "", 0, 0, 0, false},
    };
    // Where a comma is the decimal point, ids and times must still read and write the same.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the new facet and deletes it.
    for (const std::locale& locale : {std::locale::classic(), std::locale(std::locale::classic(), new Comma)}) {
        const std::locale before = std::locale::global(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value);
            EXPECT_EQ(c.value.asString(), c.text);
            EXPECT_EQ(c.value.asInt64(), c.wide);
            EXPECT_EQ(c.value.asInt(), c.narrow);
            EXPECT_EQ(c.value.asDouble(), c.real);
            EXPECT_EQ(c.value.asBool(), c.flag);
        }
        // The global locale belongs to the whole process, so it is put back for the tests that
        // follow.
        std::locale::global(before);
    }
}

TEST(Value, ContainersCompareByContentAndTheWrongKindIsEmpty) {
    const Value cat = ValueMap{{"name", "きなこ"}, {"toys", ValueVector{3, 4}}};
    const Value& toys = valueAt(cat.asValueMap(), "toys");

    EXPECT_EQ(toys, Value(ValueVector{3, 4}));
    // The number 4 and the text "4" are different values, though they read alike.
    EXPECT_NE(toys, Value(ValueVector{3, "4"}));
    EXPECT_TRUE(toys.asValueMap().empty());
    EXPECT_TRUE(cat.asValueVector().empty());
    EXPECT_TRUE(valueAt(cat.asValueMap(), "tail").isNull());
}

TEST(Arithmetic, EachProductIsRoundedBeforeItIsAdded) {
    // Prices and levels are worked out on both sides of the wire, so a fused multiply-add would change them.
    volatile float factor = 0x1.001p0f, offset = -0x1.002p0f;
    // The square of 1 + 2^-12 is 1 + 2^-11 + 2^-24. Rounded to a float it loses the last term and
    // the sum is 0; a fused operation would leave 2^-24. The volatile reads keep the compiler from
    // working this out beforehand.
    const float a = factor, c = offset;
    EXPECT_EQ(a * a + c, 0.0f);
}

}  // namespace
}  // namespace engine
