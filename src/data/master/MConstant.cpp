/*
 * Looks up tunable values by text key and turns them into numbers, texts or ids. Number lookups
 * run through getInt64Value, which gives kMissing when the row is not a number; the upgrade and
 * level getters then replace that with 1, while the id getters pass it on. Numbered texts go
 * through pickNumbered, which counts the keys before it chooses one.
 */
#include "data/master/MConstant.h"

#include "engine/base/Random.h"

#include <fmt/core.h>

namespace DataBase {

namespace {

constexpr int kMissing = -1;

// A stored -1 looks the same as no value here, so it becomes 1 as well.
template <class Number>
Number oneIfMissing(Number number) {
    return number == kMissing ? 1 : number;
}

}  // namespace

void MConstant::columns(Columns& column) {
    column("key", key);
    column("type", type);
    column("value", value);
}

int MConstantDao::getIntValue(const std::string& key) const { return engine::Value(getInt64Value(key)).asInt(); }

std::int64_t MConstantDao::getInt64Value(const std::string& key) const {
    const MConstant row = selectByKey(key);
    return row.type == ConstantType::Number ? engine::textToInt64(row.value) : kMissing;
}

std::string MConstantDao::getStringValue(const std::string& key) const {
    const MConstant row = selectByKey(key);
    return row.type == ConstantType::Text ? row.value : std::string();
}

Id MConstantDao::getTollCoinId() const { return getInt64Value("currency.coin"); }

Id MConstantDao::getFreeCoinId() const { return getInt64Value("currency.foxtail"); }

Id MConstantDao::getNaviCharId() const { return getIntValue("navi.char_id"); }

int MConstantDao::getUpgradeEqipAdjustedValue(std::int64_t rarity) const {
    return oneIfMissing(getIntValue(fmt::format("rarity{}.upgrade.point", rarity)));
}

int MConstantDao::getUpgradeEqipCoinValue(std::int64_t rarity) const {
    // The fallback comes before the integer division, which drops the remainder: 250 gives 2, 99
    // gives 0, and a missing value gives 1 / 100 = 0.
    return oneIfMissing(getIntValue(fmt::format("rarity{}.upgrade.coin", rarity))) / 100;
}

std::int64_t MConstantDao::getEqipMaxLevel(std::int64_t rarity) const {
    return oneIfMissing(getInt64Value(fmt::format("rarity{}.max.level", rarity)));
}

std::string MConstantDao::getDefaultUserName() const { return pickNumbered("default.username"); }

std::string MConstantDao::getSNSMessage() const { return pickNumbered("share.message"); }

std::string MConstantDao::pickNumbered(std::string_view base) const {
    const auto keyAt = [base](std::size_t index) { return fmt::format("{}.{}", base, index + 1); };
    std::size_t count = 0;
    // Indexes start at 0 and keys at 1. With .1, .2 and .4 stored, the loop stops at .3 with a
    // count of 2, so .4 is never picked.
    while (isByKey(keyAt(count))) {
        ++count;
    }
    // With no key or just one, nothing is drawn and .1 is read. The row's type is not checked,
    // unlike in getStringValue.
    return selectByKey(keyAt(count > 1 ? engine::Random::index(count) : 0)).value;
}

}  // namespace DataBase
