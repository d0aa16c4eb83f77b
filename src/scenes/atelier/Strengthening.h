#pragma once

// The figures of strengthening. The server works them out too, so the precision of each step matters.

#include "scenes/items/AtelierTool.h"

namespace Atelier {

enum class IngredientsType { None = 0, Equip = 1, Material = 2 };

/// A piece of clothing by its serial id, or some of a material by its item id.
struct Ingredient {
    Id id = 0;
    int count = 1;
};

using Ingredients = std::vector<Ingredient>;

inline constexpr int kMostIngredients = 10;

/// Free coins for `count` ingredients that cost `levelCost` each (the level, ten times over for a piece of clothing),
/// times the rarity's whole factor.
std::int64_t costOf(std::int64_t levelCost, int factor, int count);
/// Rises evenly from the master's attack at level 1 to three times that at the last level.
std::int64_t attackAt(std::int64_t masterAtk, std::int64_t level, std::int64_t maxLevel);

/// One of the player's pieces, as the tables have it now.
EquipRecord getEquipData(Id serialId);

/// The cost in free coins.
std::int64_t getNeedMoney(const EquipRecord& base, IngredientsType type, const Ingredients& ingredients);

/// The piece as it will be afterwards.
EquipRecord calcProvisionalEquip(EquipRecord base, IngredientsType type, const Ingredients& ingredients);

}  // namespace Atelier
