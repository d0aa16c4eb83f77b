/*
 * Keeps the player's pieces of clothing, joins them with their master data and returns them
 * filtered by type and sorted. A piece is found by its serial id, while its equip id names the
 * kind and leads to the master row. The sorted lists pass an ascending and a descending comparator
 * together with the flag that chooses between them. For the list with wearers, the character table
 * is asked about each piece.
 */
#include "data/player/TEquip.h"

#include "data/Query.h"

namespace DataBase {

void TEquip::columns(Columns& column) {
    column("serial_id", serial_id);
    column("equip_id", equip_id);
    column("level", level);
    column("exp", exp);
    column("atk", atk);
    column("favorite", favorite);
}

// Builds a piece straight from a map, without adding it to the table.
TEquip TEquip::toEntity(const ValueMap& map) {
    TEquip piece;
    piece.setup(map);
    return piece;
}

bool orderBySerialAsc(const TEquip& a, const TEquip& b) {
    return std::tie(a.serial_id, a.equip_id) < std::tie(b.serial_id, b.equip_id);
}

bool orderBySerialDesc(const TEquip& a, const TEquip& b) {
    // Only the serial ids change sides, which turns their order around while the equip ids still
    // run upwards.
    return std::tie(b.serial_id, a.equip_id) < std::tie(a.serial_id, b.equip_id);
}

bool orderByRarityAsc(const EquipData& a, const EquipData& b) {
    return std::tie(a.first.rarity, a.first.equip_id) < std::tie(b.first.rarity, b.first.equip_id);
}

// Not the plain reverse of the ascending order: rarity runs downwards, but equal rarities keep
// their equip ids rising, so 12 comes before 30 in both directions.
bool orderByRarityDesc(const EquipData& a, const EquipData& b) {
    return std::tie(b.first.rarity, a.first.equip_id) < std::tie(a.first.rarity, b.first.equip_id);
}

// The equip ids change sides although the levels do not, so at level 5 a piece of kind 30 comes
// before one of kind 12. Two pieces of the same kind and level count as equal. The comparators for
// atk and favorite work the same way.
bool orderByLevelAsc(const EquipData& a, const EquipData& b) {
    return std::tie(a.second.level, b.first.equip_id) < std::tie(b.second.level, a.first.equip_id);
}

// With both keys swapped, levels and equip ids both run downwards.
bool orderByLevelDesc(const EquipData& a, const EquipData& b) {
    return std::tie(b.second.level, b.first.equip_id) < std::tie(a.second.level, a.first.equip_id);
}

bool orderByAtkAsc(const EquipData& a, const EquipData& b) {
    return std::tie(a.second.atk, b.first.equip_id) < std::tie(b.second.atk, a.first.equip_id);
}

bool orderByAtkDesc(const EquipData& a, const EquipData& b) {
    return std::tie(b.second.atk, b.first.equip_id) < std::tie(a.second.atk, a.first.equip_id);
}

bool orderByFavoriteAsc(const EquipData& a, const EquipData& b) {
    return std::tie(a.second.favorite, b.first.equip_id) < std::tie(b.second.favorite, a.first.equip_id);
}

bool orderByFavoriteDesc(const EquipData& a, const EquipData& b) {
    return std::tie(b.second.favorite, b.first.equip_id) < std::tie(a.second.favorite, a.first.equip_id);
}

namespace {

EquipData withMaster(const TEquip& piece) { return {MEquipDao::getInstance()->selectById(piece.equip_id), piece}; }

// The type is stored in the master row, so the join has to come before the filter. EquipType::All
// lets each piece through.
std::vector<EquipData> joinOfType(const std::vector<TEquip>& pieces, EquipType type) {
    return keepIf(mapRows(pieces, withMaster),
                  [type](const EquipData& piece) { return type == EquipType::All || piece.first.type == type; });
}

}  // namespace

// Counts by kind, not by serial id, so two pieces with the same equip id give 2.
int TEquipDao::countById(Id equipId) const {
    return static_cast<int>(select(where(&TEquip::equip_id, equipId)).size());
}

EquipData TEquipDao::selectJoinMasterById(Id serialId) const {
    // An empty place, with serial id 0, gives a default pair without a lookup.
    return serialId > 0 ? withMaster(selectBySerialId(serialId)) : EquipData();
}

std::vector<EquipData> TEquipDao::selectJoinMasterByIds(const std::vector<Id>& serialIds) const {
    // Ids of 0 are not filtered out first, so 7, 0, 9 yields a default pair for the middle one.
    return mapRows(serialIds, [this](Id serialId) { return selectJoinMasterById(serialId); });
}

std::vector<EquipData> TEquipDao::selectAllJoinMasterOrderBySerial(EquipType type, bool isAscending) const {
    // The serial id is in the player's own row, so sorting can come before the join.
    return joinOfType(sorted(selectAll(), isAscending, orderBySerialAsc, orderBySerialDesc), type);
}

std::vector<EquipData> TEquipDao::selectAllJoinMasterOrderByRarity(EquipType type, bool isAscending) const {
    // Rarity is known only from the master row, so here the join has to come before the sort.
    return sorted(joinOfType(selectAll(), type), isAscending, orderByRarityAsc, orderByRarityDesc);
}

std::vector<EquipData> TEquipDao::selectAllJoinMasterOrderByLevel(EquipType type, bool isAscending) const {
    return sorted(joinOfType(selectAll(), type), isAscending, orderByLevelAsc, orderByLevelDesc);
}

std::vector<EquipData> TEquipDao::selectAllJoinMasterOrderByAttack(EquipType type, bool isAscending) const {
    return sorted(joinOfType(selectAll(), type), isAscending, orderByAtkAsc, orderByAtkDesc);
}

std::vector<EquipData> TEquipDao::selectAllJoinMasterOrderByFavorite(EquipType type, bool isAscending) const {
    return sorted(joinOfType(selectAll(), type), isAscending, orderByFavoriteAsc, orderByFavoriteDesc);
}

std::vector<EquipCharData> TEquipDao::getEquipCharDataList(EquipType type) const {
    return mapRows(joinOfType(selectAll(), type), [](const EquipData& piece) {
        // For a piece that nobody wears both cat halves are defaults, so a tCharacter.char_id of 0
        // marks it as free.
        const CharData wearer = TCharacterDao::getInstance()->getEquipCharData(piece.second.serial_id);
        return EquipCharData{piece.first, piece.second, wearer.first, wearer.second};
    });
}

}  // namespace DataBase
