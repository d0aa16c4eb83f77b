/*
 * Turns the orders in progress into recipes for presents and adds the tabs, the effect and the
 * needed count to the general recipe popup. A tap on a tab travels from the view to the node,
 * which sets the model's state, rebuilds the list and only then lets the view redraw.
 */
#include "scenes/atelier/PresentRecipeListNode.h"

#include "data/player/TMission.h"
#include "data/player/TPresent.h"
#include "framework/Prelude.h"
#include "framework/anim/SSPresentNode.h"
#include "scenes/atelier/MakingEffect.h"

namespace Scenes {
namespace {

using namespace DataBase;

// An order keeps the id of the present in condition_filter and the number asked for in
// condition_value.
Recipe recipeOf(const MMission& order) {
    const Id presentId = order.condition_filter;
    const auto* presents = TPresentDao::getInstance();
    const auto [present, owned] = presents->getPresentData(presentId);
    Recipe recipe{.item_id = presentId, .name = present.name, .cost = present.cost, .need_num = order.condition_value};
    // Otherwise have_num stays at kNeverOwned, which gives the cell its new mark. A stored count
    // of 0 does not.
    if (presents->isById(presentId)) recipe.have_num = owned.present_num;
    for (const MPresentMaterial& row : MPresentMaterialDao::getInstance()->selectByPresentId(presentId)) {
        recipe.useMaterials.push_back(RecipeMaterial::of(row.item_id, row.item_num));
    }
    return recipe;
}

}  // namespace

std::vector<Recipe> PresentRecipeListModel::listRecipes() const {
    return recipeState == RecipeState::Normal ? createNormalRecipeDataList() : std::vector<Recipe>{};
}

std::vector<Recipe> PresentRecipeListModel::createNormalRecipeDataList() {
    std::vector<Recipe> recipes;
    for (const auto& [order, progress] : TMissionDao::getInstance()->getMissionDataList(MissionType::Order)) {
        if (progress.status != MissionStatus::InProgress) continue;
        Recipe recipe = recipeOf(order);
        // Orders for the same present share one row, in the place of the first. Orders for 3 and 2
        // of one present give a single recipe with need_num 5. A present without materials is left
        // out, as it could not be made.
        if (const auto listed = std::ranges::find(recipes, recipe.item_id, &Recipe::item_id); listed != recipes.end()) {
            listed->need_num += recipe.need_num;
        } else if (!recipe.useMaterials.empty()) {
            recipes.push_back(std::move(recipe));
        }
    }
    return recipes;
}

PresentRecipeListView::PresentRecipeListView()
    : RecipeListView({.listFile = "Scene/Atelier/Recipe/PresentListNode.csb",
                      .cellFile = "Scene/Atelier/Recipe/PresentCellNode.csb",
                      .popupTitle = "にゃんプレを作る",
                      .maxCount = 100,
                      .guide = NaviType::PresentRecipe}) {}

void PresentRecipeListView::initView() {
    RecipeListView::initView();
    // The binding takes the address of tabCallback, because the node assigns the callback only
    // after this method has run.
    bind("btnTab1", {&tabCallback, RecipeState::Normal}, {.bounce = false});
    bind("btnTab2", {&tabCallback, RecipeState::Event}, {.bounce = false});
    setTab(RecipeState::Normal);
}

// Draws from the model's list, so that list must have been rebuilt for the new state beforehand.
void PresentRecipeListView::updateView(RecipeState state) {
    makeView();
    setTab(state);
}

// The button of the open tab is disabled, so only the other one can be tapped.
void PresentRecipeListView::setTab(RecipeState state) {
    setEnabled("btnTab1", state != RecipeState::Normal, false);
    setEnabled("btnTab2", state != RecipeState::Event, false);
}

Node* PresentRecipeListView::createEffect(const Recipe& made, Callback<> ended) const {
    using Effect = MakingEffect<SSPresentNode, SSPresentView::PresentAnimType, SSPresentView::PresentImgType>;
    return Effect::start(made, SSPresentView::PresentImgType::Present, Effect::ThumbType::Present,
                         Sound::SE_MAKE_PRESENT, std::move(ended));
}

void PresentRecipeListView::setKindFigure(Node* cell, const Recipe& recipe) const {
    UtilScene::setText(cell, "lblNeedNum", std::to_string(recipe.need_num));
}

void PresentRecipeListNode::createModule() {
    RecipeListNode::createModule();
    getView()->tabCallback = [this](auto state) { changeTab(state); };
}

void PresentRecipeListNode::changeTab(PresentRecipeListModel::RecipeState state) {
    getModel()->recipeState = state;
    // The event list is empty, so opening that tab resets the selection to 0. A player who leaves
    // the normal tab at index 4 therefore finds the first recipe selected on returning.
    getModel()->createRecipeDataList();
    getView()->updateView(state);
}

}  // namespace Scenes
