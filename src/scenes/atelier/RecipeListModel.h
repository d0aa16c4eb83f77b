#pragma once

#include "define/Items.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// The count of something that the player has never had.
inline constexpr int kNeverOwned = -1;

/// An ingredient of a recipe, and how many the player has.
struct RecipeMaterial {
    static RecipeMaterial of(Id itemId, int needed);

    bool isEnoughItem() const { return have_num >= need_num; }

    Id item_id = 0;
    std::string name;
    int need_num = 0;
    int have_num = kNeverOwned;
};

/// A food or a present that can be made.
struct Recipe {
    bool isEnoughAllItem() const;

    Id item_id = 0;
    std::string name;
    std::int64_t cost = 0;
    /// How long a food lasts in the garden, in seconds.
    std::int64_t duration = 0;
    int have_num = kNeverOwned;
    /// How many of a present the cats have asked for.
    std::int64_t need_num = 0;
    std::vector<RecipeMaterial> useMaterials;
};

/// The recipes of one kind, and the one that is selected.
class RecipeListModel : public Model {
public:
    using ItemType = Define::ItemList::ItemType;

    virtual ItemType getItemType() const = 0;
    auto getRecipeThumbType() const { return Define::ItemList::toThumbType(getItemType()); }

    /// Builds the list afresh. A selection that falls outside it goes back to the first recipe.
    void createRecipeDataList();
    const std::vector<Recipe>& getRecipeDataList() const { return recipes_; }

    /// The selected recipe; an empty one when the list is empty.
    Recipe getRecipeData() const;
    std::vector<RecipeMaterial> getMaterialDataList() const { return getRecipeData().useMaterials; }
    std::int64_t getNeedCoin() const { return std::max<std::int64_t>(getRecipeData().cost, 0); }

    /// An id that is not listed changes nothing.
    void setSelectedIndexFromTargetId(Id id);

    int selectedIndex = 0;
    /// Whether something has been made since the popup opened.
    bool made = false;

private:
    virtual std::vector<Recipe> listRecipes() const = 0;

    std::vector<Recipe> recipes_;
};

}  // namespace Scenes
