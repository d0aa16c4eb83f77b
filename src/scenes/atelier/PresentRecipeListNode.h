/*
 * Fits the general recipe popup to presents: the model lists them by tab, the view adds the tab
 * buttons, and the node connects the two and names the request that makes a present.
 */
#pragma once

#include "net/GoodsCreateApi.h"
#include "scenes/atelier/RecipeListNode.h"

namespace Scenes {

/// The presents that the cats' open orders ask for. The event tab lists nothing.
class PresentRecipeListModel : public RecipeListModel {
public:
    enum class RecipeState { Normal = 1, Event = 2 };

    ItemType getItemType() const override { return ItemType::Present; }

    // Read only while the list is being built. Changing it has no effect on the list until
    // createRecipeDataList runs again.
    RecipeState recipeState = RecipeState::Normal;

private:
    std::vector<Recipe> listRecipes() const override;
    static std::vector<Recipe> createNormalRecipeDataList();
};

class PresentRecipeListView : public RecipeListView {
public:
    using RecipeState = PresentRecipeListModel::RecipeState;

    PresentRecipeListView();
    void initView() override;
    void updateView(RecipeState state);

    // Receives the state of the tapped tab. The node sets it after initView.
    Callback<void(RecipeState)> tabCallback;

private:
    void setTab(RecipeState state);
    Node* createEffect(const Recipe& made, Callback<> ended) const override;
    void setKindFigure(Node* cell, const Recipe& recipe) const override;
};

/// The popup in which presents are made.
class PresentRecipeListNode : public RecipeListNode<PresentRecipeListNode, PresentRecipeListModel,
                                                    PresentRecipeListView, Network::GoodsCreateApi> {
public:
    void createModule();

private:
    void changeTab(PresentRecipeListModel::RecipeState state);
};

}  // namespace Scenes
