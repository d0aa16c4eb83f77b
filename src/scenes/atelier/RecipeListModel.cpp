/*
 * Combines master data with the player's counts, and keeps the selection within the list when the
 * list is rebuilt.
 */
#include "scenes/atelier/RecipeListModel.h"

#include <algorithm>

#include "data/player/TItem.h"

namespace Scenes {

RecipeMaterial RecipeMaterial::of(Id itemId, int needed) {
    const auto* items = DataBase::TItemDao::getInstance();
    const auto [master, owned] = items->getItemData(itemId);
    return {itemId, master.name, needed, items->isById(itemId) ? owned.item_num : kNeverOwned};
}

bool Recipe::isEnoughAllItem() const {
    // all_of holds for an empty range, so the first test is what stops the empty recipe of an
    // empty list from counting as makeable.
    return !useMaterials.empty() && std::ranges::all_of(useMaterials, &RecipeMaterial::isEnoughItem);
}

void RecipeListModel::createRecipeDataList() {
    recipes_ = listRecipes();
    // With index 4 and a list that has shrunk to four recipes, the selection becomes 0.
    if (selectedIndex >= std::ssize(recipes_)) selectedIndex = 0;
}

Recipe RecipeListModel::getRecipeData() const {
    return selectedIndex < std::ssize(recipes_) ? recipes_[selectedIndex] : Recipe{};
}

void RecipeListModel::setSelectedIndexFromTargetId(Id id) {
    const auto found = std::ranges::find(recipes_, id, &Recipe::item_id);
    if (found != recipes_.end()) selectedIndex = static_cast<int>(found - recipes_.begin());
}

}  // namespace Scenes
