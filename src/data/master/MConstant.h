#pragma once

#include "data/Table.h"

namespace DataBase {

enum class ConstantType { Unknown, Number, Text };

/// A value that the server can tune.
struct MConstant : Record<MConstant> {
    std::string key;
    ConstantType type = ConstantType::Unknown;
    std::string value;

    void columns(Columns& column);
};

class MConstantDao : public MasterTable<MConstantDao, MConstant, &MConstant::key> {
public:
    MConstant selectByKey(const std::string& key) const { return selectById(key); }
    bool isByKey(const std::string& key) const { return isById(key); }

    /// -1 unless the constant is a number.
    int getIntValue(const std::string& key) const;
    std::int64_t getInt64Value(const std::string& key) const;
    /// Empty unless the constant is a text.
    std::string getStringValue(const std::string& key) const;

    /// The item ids of the paid and the free currency, and the cat who shows the player around.
    Id getTollCoinId() const;
    Id getFreeCoinId() const;
    Id getNaviCharId() const;

    /// The factor on the points that strengthening gives; 1 when there is none.
    int getUpgradeEqipAdjustedValue(std::int64_t rarity) const;
    /// The factor on its price: stored in hundredths, given in whole units, so 0 when there is none.
    int getUpgradeEqipCoinValue(std::int64_t rarity) const;
    /// 1 when there is none.
    std::int64_t getEqipMaxLevel(std::int64_t rarity) const;

    /// One of several, at random.
    std::string getDefaultUserName() const;
    std::string getSNSMessage() const;

private:
    /// Picks among "base.1", "base.2" and so on, up to the first gap.
    std::string pickNumbered(std::string_view base) const;
};

}  // namespace DataBase
