#pragma once

#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TItem.h"
#include "data/player/TPresent.h"
#include "define/Items.h"

namespace Atelier {

/// A piece of the player's clothing and the cat that wears it.
struct EquipRecord {
    DataBase::MEquip mEquip;
    DataBase::TEquip tEquip;
    /// -1 when no cat wears it.
    Id catId = -1;
};

/// The rules and the sorted lists that the item list, the cats' wardrobe and the atelier share.
class AtelierTool {
public:
    AtelierTool() = delete;

    static bool isHighRarity(std::int64_t rarity) { return rarity >= 3; }
    static bool isTemperedItem(std::int64_t exp) { return exp > 0; }
    static auto getThumbType(Define::ItemList::ItemType type) { return Define::ItemList::toThumbType(type); }

    static bool isMaxLevel(std::int64_t level, std::int64_t rarity);
    /// What is still needed for the next level; -1 at the last.
    static std::int64_t getNextExp(std::int64_t level, std::int64_t rarity, std::int64_t exp);
    /// The progress inside the level; 100 at the last, and 0 where the level table has no step to measure by.
    static float getExpPercent(std::int64_t level, std::int64_t rarity, std::int64_t exp);

    /// An order or a filter that does not exist gives an empty list.
    static std::vector<DataBase::ItemData> createMaterialList(Define::ItemList::GetType source,
                                                              Define::Sort::SortTypeMaterial order);
    static std::vector<DataBase::FoodData> createFoodList(Define::Sort::SortTypeFood order);
    static std::vector<DataBase::PresentData> createPresentList(Define::Sort::SortTypePresentNormal order);
    static std::vector<DataBase::PresentData> createEventPresentList(Define::Sort::SortTypePresentEvent order);
    static std::vector<EquipRecord> createEquipList(Define::EquipType part, Define::Sort::SortTypeEquip order);
    static EquipRecord createEquipData(const DataBase::MEquip& mEquip, const DataBase::TEquip& tEquip);
};

}  // namespace Atelier
