#pragma once

#include "net/FoodCreateApi.h"
#include "scenes/atelier/RecipeListNode.h"

namespace Scenes {

/// The foods of which the player has ever had a material; in the tutorial, its one food.
class FoodRecipeListModel : public RecipeListModel {
public:
    /// In the tutorial, hands the player exactly what one cooking takes.
    void initModel();
    ItemType getItemType() const override { return ItemType::Food; }

private:
    std::vector<Recipe> listRecipes() const override;
};

class FoodRecipeListView : public RecipeListView {
public:
    FoodRecipeListView();

private:
    Node* createEffect(const Recipe& made, Callback<> ended) const override;
    void setKindFigure(Node* cell, const Recipe& recipe) const override;
};

/// The popup in which food is cooked.
class FoodRecipeListNode
    : public RecipeListNode<FoodRecipeListNode, FoodRecipeListModel, FoodRecipeListView, Network::FoodCreateApi> {};

}  // namespace Scenes
