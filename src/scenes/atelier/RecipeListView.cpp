/*
 * Draws the recipes and the materials of the selected one from the model, and stages the making of
 * a recipe. A tap on a cell moves the mark and rebuilds only the material side. After a successful
 * request playEffect starts the animation; its end or a skip leads to endEffect, which announces
 * the result, and deciding there calls resume to redraw both lists. In the tutorial, skipping is
 * unavailable and closing is held back until resume.
 */
#include "scenes/atelier/RecipeListView.h"

#include "framework/Prelude.h"
#include "framework/base/Cursol.h"
#include "framework/popup/PopupThumbNode.h"
#include "framework/widgets/Lists.h"
#include "scenes/atelier/Workbench.h"
#include "scenes/items/PopupGetInfoNode.h"

namespace Scenes {
namespace {

// How many rows fit in the height of a list. A list 460 high gets recipe rows of 460 / 2.3 = 200.
constexpr float kRecipesInView = 2.3f;
constexpr float kMaterialsInView = 3.2f;
/// A touch that travels this far is a scroll.
constexpr float kTapReach = 20;
constexpr const char* kCellCursol = "tutorialCellCursol";

// markCell finds a cell again by this name, so both must count from the same index.
std::string cellName(int index) { return fmt::format("record{}", index); }

/// Shows an emptied list, or hides it. Null when there is nothing to fill.
ListView* resetList(ListView* list, bool shown) {
    // Callers get null both for a list that the layout lacks and for one that is to be hidden, and
    // skip filling it in either case.
    if (!list) return nullptr;
    list->removeAllItems();
    list->setVisible(shown);
    return shown ? list : nullptr;
}

Layout* pushRow(ListView& list, float rowsInView) {
    auto* row = create<Layout>(Size{list.getContentSize().width, list.getContentSize().height / rowsInView});
    row->setTouchEnabled(true);
    list.pushBackCustomItem(row);
    return row;
}

}  // namespace

void RecipeListView::initView() {
    Node* content = load(kind_.listFile);
    bind("btnCommit", &commitCallback);
    if (!isTutorial()) bind("btnSkip", &skipCallback, {.bounce = false});

    popup_ = PopupNode::createNode();
    popup_->addContent(content, PopupType::Large, true, kind_.popupTitle);
    popup_->btnCloseCallback = whileAlive([this] { closeCallback(); });
    popup_->setCloseButtonEnable(!isTutorial());
    owner()->addChild(popup_, 0, kPopupName);

    makeView();
    Workbench::prepare(content);
    setVisible("imgSkip", false);
    // Selects the current index again, to put the mark and the material side in place through the
    // same path as a tap.
    pressedRecipeItem(getModel()->selectedIndex);
    if (!isTutorial()) showGuideOnce(kind_.guide, UtilScene::getInstance()->getNowScene());
    // Cleared last, because the tutorial pointers on the cell and on the commit button are placed
    // only while it is true. Later redraws do not bring them back.
    firstDisplay_ = false;
}

void RecipeListView::makeView() {
    setVisible("lblNoItem", getModel()->getRecipeDataList().empty());
    createLeftListView();
    createRightListView();
}

void RecipeListView::createLeftListView() {
    const std::vector<Recipe>& recipes = getModel()->getRecipeDataList();
    ListView* list = resetList(widget<ListView>("listRecipe"), !recipes.empty());
    if (!list) return;
    for (int index = 0; const Recipe& recipe : recipes) {
        Node* cell = UtilScene::loadCSB(kind_.cellFile);
        pushRow(*list, kRecipesInView)->addChild(cell, 0, cellName(index));
        setLeftRecord(cell, recipe, index);
        markCell(index, index == getModel()->selectedIndex);
        if (index == 0 && firstDisplay_ && isTutorial()) pointAt(cell, kCellCursol, CursolType::Top);
        ++index;
    }
    // An empty row at the end leaves room to scroll beyond the last recipe.
    pushRow(*list, kRecipesInView);
    // With 8 recipes and index 2 the list jumps to 25 percent. The size is not 0 here, as an empty
    // list has returned above.
    list->jumpToPercent(static_cast<float>(getModel()->selectedIndex) / static_cast<float>(recipes.size()) * 100);
}

void RecipeListView::setLeftRecord(Node* cell, const Recipe& recipe, int index) {
    auto* thumb = ItemThumbNode::createPicture(getModel()->getRecipeThumbType(), recipe.item_id, ThumbSize::Medium);
    thumb->setName("itemThumb");
    thumb->setDispGlayoutFiter(!recipe.isEnoughAllItem());
    UtilScene::addChildNode(cell, "nodeItem", thumb);
    showLooping(find(cell, "NewIconNode"), recipe.have_num == kNeverOwned, "Scene/Common/NewIconNode.csb");

    // This limit only changes the text. Whether more can be made depends on kind_.maxCount. A
    // recipe never owned holds -1 and is shown as 0.
    const bool full = recipe.have_num >= kMostItemsShown;
    UtilScene::setText(cell, "lblIName", recipe.name);
    UtilScene::setText(cell, "lblHaveNum", full ? "MAX" : countText(std::max(recipe.have_num, 0)));
    UtilScene::setTextColor(cell, "lblHaveNum", full ? Colors::kWarning : kWhite);
    setKindFigure(cell, recipe);

    auto* button = find<Button>(cell, "btnItem");
    if (!button) return;
    UtilScene::setTexturesButton(cell, "btnItem", stripePath(index));
    // Lets the touch reach the list as well, so that a drag which starts on a button still
    // scrolls.
    button->setSwallowTouches(false);
    button->addTouchEventListener(whileAlive([this, index](Widget* touched, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        // Measures the straight line from start to end. A finger that ends 12 to the side and 16
        // down has moved exactly 20, so nothing is selected.
        if (touched->getTouchBeganPosition().distance(touched->getTouchEndPosition()) >= kTapReach) return;
        Sound::SoundManager::getInstance()->playSE(Sound::SE_TOUCH);
        pressedRecipeItem(index);
    }));
}

// The button of the selected cell is disabled, so a second tap on it does nothing.
void RecipeListView::markCell(int index, bool selected) const {
    Node* cell = probe(root(), cellName(index));
    UtilScene::setEnebleButton(cell, "btnItem", !selected, false);
    if (auto* thumb = find<ItemThumbNode>(cell, "itemThumb")) thumb->setBtnVisible(selected);
}

void RecipeListView::pressedRecipeItem(int index) {
    // The model takes the new index first, as the material side is built from it. Unmarking comes
    // before marking, so that pressing the index already selected leaves its cell marked.
    markCell(std::exchange(getModel()->selectedIndex, index), false);
    markCell(index, true);
    createRightListView();
    if (!firstDisplay_ || !isTutorial()) return;
    if (Node* cursol = probe(root(), kCellCursol)) {
        stopCursol(root(), kCellCursol);
        cursol->removeFromParent();
    }
    pointAt(widget("btnCommit"), kCursolName, CursolType::Down, {0.5f, 0});
}

void RecipeListView::createRightListView() {
    const bool anyRecipe = !getModel()->getRecipeDataList().empty();
    if (ListView* list = resetList(widget<ListView>("listMaterial"), anyRecipe)) {
        for (const RecipeMaterial& material : getModel()->getMaterialDataList()) {
            Node* cell = UtilScene::loadCSB("Scene/Atelier/Recipe/MaterialCellNode.csb");
            UtilScene::setImg(cell, "imgBg", stripePath(list->getItemCount()));
            setRightRecord(cell, material);
            pushRow(*list, kMaterialsInView)->addChild(cell);
        }
        list->jumpToTop();
    }

    const Recipe recipe = getModel()->getRecipeData();
    const bool affordable = Workbench::showCost(root(), getModel()->getNeedCoin());
    // An empty list yields an empty recipe, which never has enough materials, so the button is
    // off. With a maxCount of 100, a player who has 99 can still make one and a player who has 100
    // cannot.
    setEnabled("btnCommit", affordable && recipe.isEnoughAllItem() && recipe.have_num < kind_.maxCount);
    if (anyRecipe) return;
    setText("lblHaveCoin", "ー");
    setText("lblNeedCoin", "ー");
}

void RecipeListView::setRightRecord(Node* cell, const RecipeMaterial& material) {
    // Never owned counts as 0 here, so a need of 3 reads as 0 / 3 in the warning colour, with the
    // button for directions shown.
    const int have = std::max(material.have_num, 0);
    const bool missing = have < material.need_num;
    UtilScene::addChildNode(cell, "nodeItem",
                            ItemThumbNode::createPicture(ThumbType::Material, material.item_id, ThumbSize::Medium));
    UtilScene::setText(cell, "lblIName", material.name);
    UtilScene::setText(cell, "lblHaveNum", countText(have));
    UtilScene::setTextColor(cell, "lblHaveNum", missing ? Colors::kWarning : kWhite);
    UtilScene::setText(cell, "lblNeedNum", "/ " + countText(material.need_num));
    Workbench::placeAfter(cell, "lblHaveNum", "lblNeedNum");

    auto* info = find<Button>(cell, "btnGetInfo");
    if (!info) return;
    info->setVisible(missing);
    info->setEnabled(missing);
    // The id is copied, since the material belongs to a temporary list that is gone once the cells
    // are built.
    info->addTouchEventListener(whileAlive([this, itemId = material.item_id](Widget* touched, TouchEventType type) {
        if (isTutorial()) return;
        if (type == TouchEventType::Began) ButtonTouchHandler::bounce(touched);
        if (type == TouchEventType::Ended) pressedMaterialItem(itemId);
    }));
}

void RecipeListView::pressedMaterialItem(Id itemId) {
    Sound::SoundManager::getInstance()->playSE(Sound::SE_TOUCH);
    auto* directions = PopupGetInfoNode::createNode();
    directions->load(itemId);
    owner()->addChild(directions);
}

void RecipeListView::playEffect(const Recipe& made) {
    // Kept for the announcement, because the model has already been rebuilt and its selection may
    // now be another recipe.
    made_ = made;
    if (Node* cursol = probe(root(), kCursolName)) cursol->removeFromParent();
    Workbench::showEffect(root(), createEffect(made, whileAlive([this] { endEffect(); })));
    setVisible("imgSkip", !isTutorial());
}

void RecipeListView::skipEffect() {
    ButtonTouchHandler::bounce(widget("imgSkip"));
    endEffect();
}

// Reached both from the end of the animation and from the skip button.
void RecipeListView::endEffect() {
    Workbench::hideEffect(root());
    setVisible("imgSkip", false);

    auto* result = PopupThumbOneBtnNode::createNode();
    result->showEmphasis(getModel()->getRecipeThumbType(), made_.item_id, "を作成しました。",
                         Sound::SE_RECIPE_COMPLETE);
    result->showShine1Effect();
    result->showShine2Effect();
    result->onDecided = whileAlive([this] { resume(); });
    owner()->addChild(result);
}

// The model was rebuilt before the effect began, but the cells show the new counts only from here
// on. In the tutorial this also enables the close button that initView disabled, and points at it.
void RecipeListView::resume() {
    makeView();
    if (!isTutorial()) return;
    popup_->setCloseButtonEnable(true);
    pointAt(popup_->getView()->part("btnClose"), "tutorialCloseCursol", CursolType::Top);
}

}  // namespace Scenes
