#pragma once

#include "data/master/MEquip.h"
#include "data/player/TCharacter.h"

namespace DataBase {

/// A piece of clothing that the player owns.
struct TEquip : Record<TEquip> {
    Id serial_id = 0;
    Id equip_id = 0;
    std::int64_t level = 0;
    std::int64_t exp = 0;
    std::int64_t atk = 0;
    int favorite = 0;

    void columns(Columns& column);
    static TEquip toEntity(const ValueMap& map);
};

using EquipData = std::pair<MEquip, TEquip>;

/// A piece of clothing and the cat that wears it.
struct EquipCharData {
    MEquip mEquip;
    TEquip tEquip;
    MCharacter mCharacter;
    TCharacter tCharacter;
};

/// Ties go to the lower equip id.
bool orderBySerialAsc(const TEquip& a, const TEquip& b);
bool orderBySerialDesc(const TEquip& a, const TEquip& b);
bool orderByRarityAsc(const EquipData& a, const EquipData& b);
bool orderByRarityDesc(const EquipData& a, const EquipData& b);

/// Ties go to the higher equip id.
bool orderByLevelAsc(const EquipData& a, const EquipData& b);
bool orderByLevelDesc(const EquipData& a, const EquipData& b);
bool orderByAtkAsc(const EquipData& a, const EquipData& b);
bool orderByAtkDesc(const EquipData& a, const EquipData& b);
bool orderByFavoriteAsc(const EquipData& a, const EquipData& b);
bool orderByFavoriteDesc(const EquipData& a, const EquipData& b);

class TEquipDao : public PlayerTable<TEquipDao, TEquip, &TEquip::serial_id> {
public:
    TEquip selectBySerialId(Id serialId) const { return selectById(serialId); }
    bool isBySerialId(Id serialId) const { return isById(serialId); }
    /// How many pieces of one kind the player has.
    int countById(Id equipId) const;

    EquipData selectJoinMasterById(Id serialId) const;
    std::vector<EquipData> selectJoinMasterByIds(const std::vector<Id>& serialIds) const;
    std::vector<EquipData> selectAllJoinMasterOrderBySerial(EquipType type, bool isAscending) const;
    std::vector<EquipData> selectAllJoinMasterOrderByRarity(EquipType type, bool isAscending) const;
    std::vector<EquipData> selectAllJoinMasterOrderByLevel(EquipType type, bool isAscending) const;
    std::vector<EquipData> selectAllJoinMasterOrderByAttack(EquipType type, bool isAscending) const;
    std::vector<EquipData> selectAllJoinMasterOrderByFavorite(EquipType type, bool isAscending) const;
    std::vector<EquipCharData> getEquipCharDataList(EquipType type) const;
};

}  // namespace DataBase
