#pragma once

#include "scenes/items/AtelierTool.h"

namespace Scenes {

/// What materials, clothes, foods and presents have in common.
struct ItemSummary {
    using Type = Define::ItemList::ItemType;

    static ItemSummary of(const DataBase::ItemData& material);
    static ItemSummary of(const Atelier::EquipRecord& piece);
    static ItemSummary of(const DataBase::FoodData& food);
    static ItemSummary of(const DataBase::PresentData& present);

    auto getThumbType() const { return Atelier::AtelierTool::getThumbType(type); }

    Type type = Type::Material;
    /// The master's id.
    Id id = -1;
    std::string name;
    std::string description;
    int count = 0;
    std::int64_t rarity = -1;
    /// Of one material or present.
    std::int64_t salePrice = 0;
};

}  // namespace Scenes
