#pragma once

#include "data/Table.h"

namespace DataBase {

/// A piece of clothing for a cat.
struct MEquip : Record<MEquip> {
    Id equip_id = -1;
    EquipType type = EquipType::All;
    std::string name;
    std::string description;
    Id group_id = -1;
    std::string group_name;
    std::int64_t rarity = 0;
    std::int64_t atk = 0;
    Id skill_id = 0;
    UnixTime create_start_at = 0;
    UnixTime create_start_st = 0;  ///< the end of the period

    void columns(Columns& column);
    /// Every column but the skill.
    ValueMap toValueMap() const;
};

bool orderByRarity(const MEquip& a, const MEquip& b);

class MEquipDao : public MasterTable<MEquipDao, MEquip, &MEquip::equip_id> {
public:
    /// Ids without a row are left out.
    std::vector<MEquip> selectSortRarity(const std::vector<Id>& equipIds) const;
};

/// The total experience that clothes need to stand at a level.
struct MEquipLevel : Record<MEquipLevel> {
    int level = -1;
    int exp = 0;

    void columns(Columns& column);
};

class MEquipLevelDao : public MasterTable<MEquipLevelDao, MEquipLevel, &MEquipLevel::level> {
public:
    /// 0 for a level that does not exist.
    int getExp(std::int64_t level) const;
    /// The last level before the first one that needs more; 0 below them all.
    int getLevel(std::int64_t exp) const;
};

/// What clothes of a level and rarity sell for.
struct MEquipPrice : Record<MEquipPrice> {
    std::int64_t level = 0;
    std::int64_t rarity = 0;
    std::int64_t price = 0;

    void columns(Columns& column);
    /// The key holds only 32 bits of the rarity.
    int rarityKey() const { return static_cast<int>(rarity); }
};

class MEquipPriceDao : public MasterTable<MEquipPriceDao, MEquipPrice, &MEquipPrice::level, &MEquipPrice::rarityKey> {
public:
    /// A rarity beyond 32 bits finds the row of its low bits.
    MEquipPrice selectById(std::int64_t level, std::int64_t rarity) const {
        return MasterTable::selectById(level, static_cast<int>(rarity));
    }
    bool isById(std::int64_t level, std::int64_t rarity) const {
        return MasterTable::isById(level, static_cast<int>(rarity));
    }
};

}  // namespace DataBase
