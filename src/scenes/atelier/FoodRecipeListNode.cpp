/*
 * Supplies the food side of the recipe popup: which recipes it lists, what they need, and how a
 * finished dish is shown. Outside the tutorial the model goes through the foods by their material
 * rows and keeps those with at least one known material. In the tutorial it lists a single food,
 * whose stock is worked out from the recipe and from whether the food has been made. The view adds
 * the food's layout files, its effect and its cooking time to the shared list.
 */
#include "scenes/atelier/FoodRecipeListNode.h"

#include "data/master/MConstant.h"
#include "data/player/TFood.h"
#include "framework/Prelude.h"
#include "framework/anim/SSFoodNode.h"
#include "scenes/atelier/MakingEffect.h"
#include "scenes/tutorial/Seeding.h"

namespace Scenes {
namespace {

using namespace DataBase;

Recipe recipeOf(Id foodId) {
    const auto* foods = TFoodDao::getInstance();
    const auto [food, owned] = foods->getFoodData(foodId);
    Recipe recipe{.item_id = foodId, .name = food.name, .cost = food.cost, .duration = food.duration};
    // A food without a row of the player's keeps the default `have_num` of `Recipe`, which sets it
    // apart from one that was owned and used up.
    if (foods->isById(foodId)) recipe.have_num = owned.food_num;
    for (const MFoodMaterial& row : MFoodMaterialDao::getInstance()->selectByFoodId(foodId)) {
        recipe.useMaterials.push_back(RecipeMaterial::of(row.item_id, row.item_num));
    }
    return recipe;
}

// Having none left is not the same as never having had any: a material used down to 0 still counts
// as known and keeps its recipes in the list.
bool isKnown(const RecipeMaterial& material) { return material.have_num != kNeverOwned; }

/// The tutorial's one food: new, with just what it takes, until it has been made; then with nothing left to make it.
Recipe tutorialRecipe(bool made) {
    const Id foodId = MConstantDao::getInstance()->getInt64Value("tutorial.food_id");
    const MFood food = MFoodDao::getInstance()->selectById(foodId);
    Recipe recipe{.item_id = foodId, .name = food.name, .cost = food.cost, .duration = food.duration};
    // Before the cooking `have_num` stays at its default, so the food appears as new even if the
    // player's data already holds some.
    if (made) recipe.have_num = TFoodDao::getInstance()->selectById(foodId).food_num;
    for (const MFoodMaterial& row : MFoodMaterialDao::getInstance()->selectByFoodId(foodId)) {
        RecipeMaterial material = RecipeMaterial::of(row.item_id, row.item_num);
        // Replaces the owned number that `of` has filled in. A material needed 3 times shows 3
        // before the cooking, just enough for one, and 0 afterwards, so that it cannot be
        // repeated.
        material.have_num = made ? 0 : row.item_num;
        recipe.useMaterials.push_back(std::move(material));
    }
    return recipe;
}

}  // namespace

void FoodRecipeListModel::initModel() {
    if (isTutorial()) Tutorial::registFoodMaterial();
}

std::vector<Recipe> FoodRecipeListModel::listRecipes() const {
    // Returns before the filter below, so the tutorial's food is listed even when its materials
    // now stand at 0.
    if (isTutorial()) return {tutorialRecipe(made)};
    std::vector<Recipe> recipes;
    for (const auto& [foodId, rows] : MFoodMaterialDao::getInstance()->selectAllGroupByFoodId()) {
        Recipe recipe = recipeOf(foodId);
        // One known material is enough: a recipe of three is listed when the player has had just
        // one of them. The recipe is moved only after the test has read its materials.
        if (std::ranges::any_of(recipe.useMaterials, isKnown)) recipes.push_back(std::move(recipe));
    }
    return recipes;
}

FoodRecipeListView::FoodRecipeListView()
    : RecipeListView({.listFile = "Scene/Atelier/Recipe/FoodListNode.csb",
                      .cellFile = "Scene/Atelier/Recipe/FoodCellNode.csb",
                      .popupTitle = "ゴハンを作る",
                      .maxCount = 999,
                      .guide = NaviType::FoodRecipe}) {}

Node* FoodRecipeListView::createEffect(const Recipe& made, Callback<> ended) const {
    using Effect = MakingEffect<SSFoodNode, SSFoodView::AnimType, SSFoodView::ImgType>;
    // The effect takes over `ended`, which is why the callback is moved into it.
    return Effect::start(made, SSFoodView::ImgType::Food, Effect::ThumbType::Food, Sound::SE_MAKE_FOOD,
                         std::move(ended));
}

void FoodRecipeListView::setKindFigure(Node* cell, const Recipe& recipe) const {
    UtilScene::setText(cell, "lblDuration", UtilTool::formatSecond(recipe.duration));
}

}  // namespace Scenes
