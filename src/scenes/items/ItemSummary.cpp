/*
 * Flattens the four kinds of owned goods into one record, taking names and ids from the master
 * data and counts from the player's data.
 */
#include "scenes/items/ItemSummary.h"

namespace Scenes {

ItemSummary ItemSummary::of(const DataBase::ItemData& material) {
    const auto& [kind, owned] = material;
    return {Type::Material, kind.item_id, kind.name, kind.description, owned.item_num, kind.rarity, kind.sale_price};
}

ItemSummary ItemSummary::of(const Atelier::EquipRecord& piece) {
    const DataBase::MEquip& kind = piece.mEquip;
    // A piece of clothing is a single object, so its count is 1; salePrice keeps its default 0.
    return {Type::Equip, kind.equip_id, kind.name, kind.description, 1, kind.rarity};
}

ItemSummary ItemSummary::of(const DataBase::FoodData& food) {
    const auto& [kind, owned] = food;
    // Foods leave rarity at -1 and salePrice at 0.
    return {Type::Food, kind.food_id, kind.name, kind.description, owned.food_num};
}

ItemSummary ItemSummary::of(const DataBase::PresentData& present) {
    const auto& [kind, owned] = present;
    return {Type::Present,     kind.present_id, kind.name,      kind.description,
            owned.present_num, kind.rarity,     kind.sale_price};
}

}  // namespace Scenes
