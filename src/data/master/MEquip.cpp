/*
 * Maps clothes, their experience table and their sale prices to records. On top of that it sorts a
 * set of clothes by rarity and converts between level and total experience, in both directions, by
 * walking the level rows.
 */
#include "data/master/MEquip.h"

#include "data/Query.h"

namespace DataBase {

void MEquip::columns(Columns& column) {
    column("equip_id", equip_id);
    column("type", type);
    column("name", name);
    column("description", description);
    column("group_id", group_id);
    column("group_name", group_name);
    column("rarity", rarity);
    column("atk", atk);
    column("skill_id", skill_id);
    column("create_start_at", create_start_at);
    column("create_start_st", create_start_st);
}

ValueMap MEquip::toValueMap() const {
    ValueMap map = Record::toValueMap();
    map.erase("skill_id");
    return map;
}

bool orderByRarity(const MEquip& a, const MEquip& b) {
    // Equal rarities fall back to equip_id, which settles the order: (2, 10), then (2, 30), then
    // (3, 5).
    return std::tie(a.rarity, a.equip_id) < std::tie(b.rarity, b.equip_id);
}

std::vector<MEquip> MEquipDao::selectSortRarity(const std::vector<Id>& equipIds) const {
    // Unknown ids are dropped before the lookup, or each would turn into a default record of
    // rarity 0 in the result.
    const std::vector<Id> known = keepIf(equipIds, [this](Id id) { return isById(id); });
    return sorted(mapRows(known, [this](Id id) { return selectById(id); }), orderByRarity);
}

void MEquipLevel::columns(Columns& column) {
    column("level", level);
    column("exp", exp);
}

int MEquipLevelDao::getExp(std::int64_t level) const {
    // The comparison is done in 64 bits, so a level too big for int matches no row instead of
    // wrapping onto another.
    return selectFirst([level](const MEquipLevel& row) { return row.level == level; }).exp;
}

int MEquipLevelDao::getLevel(std::int64_t exp) const {
    int level = 0;
    for (const MEquipLevel& row : selectAll()) {
        // Stopping here relies on rows that come in rising exp. With 0, 100 and 250 for levels 1
        // to 3, an exp of 120 gives level 2 and 250 gives level 3.
        if (row.exp > exp) {
            break;
        }
        level = row.level;
    }
    return level;
}

void MEquipPrice::columns(Columns& column) {
    column("level", level);
    column("rarity", rarity);
    column("price", price);
}

}  // namespace DataBase
