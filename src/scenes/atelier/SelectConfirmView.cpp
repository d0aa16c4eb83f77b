/*
 * Draws the confirmation step of strengthening: the base piece, a forecast of the result, the
 * chosen ingredients and the cost. Forecast and cost are worked out from the model's base and
 * ingredients at the time of drawing. setupView draws the base, then the ingredients, then the
 * cost, because the cost can switch off a commit button that the ingredients have switched on.
 * playEffect starts the animation, whose end runs endEffect; that opens the result popup, and
 * closing the popup runs dispClean. Until then baseEquip keeps the figures from before the work,
 * which the popup is loaded with beside the new ones.
 */
#include "scenes/atelier/SelectConfirmView.h"

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "framework/anim/SSUpgradeNode.h"
#include "framework/popup/PopupInfoNodes.h"
#include "scenes/atelier/CompletePopupNode.h"
#include "scenes/atelier/Workbench.h"

namespace Scenes {
namespace {

using Atelier::AtelierTool;
using Atelier::EquipRecord;

constexpr const char* kSlots = "thumbMaterial";
constexpr float kMaterialScale = 0.7f;

float expPercentOf(const EquipRecord& piece) {
    return AtelierTool::getExpPercent(piece.tEquip.level, piece.mEquip.rarity, piece.tEquip.exp);
}

void showItemInfo(Id itemId) {
    auto* info = PopupItemInfoNode::createNode();
    info->loadUserItem("素材詳細", itemId);
    addToScene(info);
}

}  // namespace

// Leaves baseEquip alone. With the type back at None, getNeedMoney returns 0.
void SelectConfirmModel::cleanModel() {
    ingrList.clear();
    useIngredientsType = IngredientsType::None;
}

bool SelectConfirmModel::isMaxLevel() const {
    return AtelierTool::isMaxLevel(baseEquip.tEquip.level, baseEquip.mEquip.rarity);
}

float SelectConfirmModel::getBeforeExpPercent() const { return expPercentOf(baseEquip); }

// A base at level 3 that ends at level 5 with 20% of the next level gives 2 * 100 + 20 = 220. A
// forecast level below the base's counts as no gain instead of pulling the result down.
float SelectConfirmModel::getAfterExpPercent() const {
    const EquipRecord after = getProvisionalEquip();
    const std::int64_t levelsGained = std::max<std::int64_t>(after.tEquip.level - baseEquip.tEquip.level, 0);
    return expPercentOf(after) + static_cast<float>(levelsGained * 100);
}

void SelectConfirmView::initView() {
    loadIntoOwner("Scene/Atelier/Equip/SelectConfirmNode.csb");
    bind("btnSkip", &endEffectCallback, {.bounce = false});
    bind("btnCommit", &commitCallback);
    bind("btnUseEquip", &useEquipCallback);
    bind("btnUseMaterial", &useMaterialCallback);
    bind("btnBaseSelect", &baseSelectCallback);
    forEachNumbered(root(), kSlots, [this](Node* slot, int) { bindButton(slot, "btn", &materialSelectCallback); });
    if (probe(root(), "btnBack")) {
        setVisible("btnBack", false);
        setEnabled("btnBack", false);
    }
    setText("lblCommit", "強化");
    // Needs the loaded scene, since it hangs the veil on btnSkip and then hides that button.
    Workbench::prepare(root());
}

void SelectConfirmView::setupView() {
    setupBaseView();
    setupMaterialView();
    const bool affordable = Workbench::showCost(root(), getModel()->getNeedMoney());
    // The cost may close the button but must not open it: an empty ingredient list costs 0 and
    // would pass as affordable.
    if (isEnabled("btnCommit")) setEnabled("btnCommit", affordable);
}

// A button that the scene lacks counts as disabled.
bool SelectConfirmView::isEnabled(std::string_view button) const {
    const auto* found = widget<Button>(button);
    return found && found->isEnabled();
}

void SelectConfirmView::setupBaseView() {
    const SelectConfirmModel& model = *getModel();
    const auto& [kind, piece, catId] = model.baseEquip;
    setText("lblItemName", kind.name);
    showBaseThumb();

    setText("lblLevelBefore", model.isMaxLevel() ? "MAX" : std::to_string(piece.level));
    setText("lblLevelMax", fmt::format("/{}", DataBase::MConstantDao::getInstance()->getEqipMaxLevel(kind.rarity)));
    for (const char* label : {"lblLevelBefore", "lblLevelMax"}) {
        UtilScene::setTextColor(root(), label, model.isMaxLevel() ? Colors::kWarning : kWhite);
    }
    setText("lblAttackBefore", std::to_string(piece.atk));
    setGauge("barUpdateBefore", model.getBeforeExpPercent());
    showForecast();
    setText("lblHaveCoin", UserData::getInstance()->getDispFreeCoin());
    // Positions come last because they depend on the widths of the texts set above, those of
    // showForecast included. lblLevelMax is placed first, as the first row is lined up from it.
    Workbench::placeAfter(root(), "lblLevelBefore", "lblLevelMax");
    Workbench::lineUp(root(), {"lblLevelMax", "lblArrow1", "lblLevelAfter"});
    Workbench::lineUp(root(), {"lblAttackBefore", "lblArrow2", "lblAttackAfter"});
}

void SelectConfirmView::showBaseThumb() {
    Node* place = widget("nodeItemThumb");
    if (!place) return;
    ItemThumbNode* thumb = ItemThumbNode::createNode();
    thumb->showEquipThumbnail(getModel()->baseEquip.tEquip.serial_id, ThumbSize::Large, true);
    thumb->showUnderText("");
    thumb->setEquipPartsId(true);
    thumb->tapCallback = whileAlive([this] { baseSelectCallback(); });
    // The place is emptied first, so that repeated drawing does not stack thumbnails.
    place->removeAllChildren();
    place->addChild(thumb, 0, "thumbBase");
}

// Without ingredients the provisional piece equals the base, so the labels repeat the current
// figures, the experience gained is 0 and the result node is hidden.
void SelectConfirmView::showForecast() {
    const SelectConfirmModel& model = *getModel();
    const DataBase::TEquip after = model.getProvisionalEquip().tEquip;
    setVisible("updateResultNode", model.isSelectedIngredientsItem());
    setText("lblLevelAfter", std::to_string(after.level));
    setText("lblAttackAfter", std::to_string(after.atk));
    // The level is capped but the experience is not, so whatever exceeds the last level is still
    // counted here.
    setText("lblGetExp", std::to_string(after.exp - model.baseEquip.tEquip.exp));
    setGauge("barUpdateAfter", model.isSelectedIngredientsItem() ? model.getAfterExpPercent() : 0);
    // The cast drops the fraction: 220.9 is shown as 220. Values above 100 mean that at least one
    // level is gained.
    setText("lblExpPercent", fmt::format("{}％", static_cast<int>(model.getAfterExpPercent())));
}

void SelectConfirmView::setGauge(std::string_view bar, float percent) {
    if (auto* gauge = widget<LoadingBar>(bar)) gauge->setPercent(percent);
}

void SelectConfirmView::setupMaterialView() {
    const Ingredients& ingredients = getModel()->ingrList;
    const bool withClothes = getModel()->useIngredientsType == IngredientsType::Equip;
    // Slot numbers start at 1, hence the number - 1 into the list.
    forEachNumbered(root(), kSlots, [&](Node* slot, std::size_t number) {
        // A piece that is no longer owned leaves its slot empty.
        const bool filled = number <= ingredients.size() &&
                            (!withClothes || Atelier::getEquipData(ingredients[number - 1].id).mEquip.equip_id > 0);
        const std::string thumbName = fmt::format("thumb{}", number);
        slot->removeChildByName(thumbName);
        // The button of a slot works while the slot is empty and something has already been
        // chosen. With three ingredients the slots from 4 on can be tapped to choose more; with
        // none, the player has to pick a kind through btnUseEquip or btnUseMaterial.
        UtilScene::setEnebleButton(slot, "btn", !filled && !ingredients.empty(), false);
        UtilScene::setVisibleNode(slot, "img", !filled);
        if (filled) slot->addChild(createIngredientThumb(ingredients[number - 1]), 0, thumbName);
    });
    // setupView narrows this by the cost afterwards. dispClean does not, but its list is empty, so
    // the button stays off.
    setEnabled("btnCommit", !ingredients.empty());
    setEnabled("btnUseEquip", !getModel()->isMaxLevel());
    setEnabled("btnUseMaterial", !getModel()->isMaxLevel());
}

ItemThumbNode* SelectConfirmView::createIngredientThumb(const Atelier::Ingredient& ingredient) const {
    ItemThumbNode* thumb = ItemThumbNode::createNode();
    if (getModel()->useIngredientsType == IngredientsType::Equip) {
        thumb->showEquipThumbnail(ingredient.id, ThumbSize::Small, true);
        // The id is copied into the callback, so a tap does not depend on the ingredient list,
        // which may have changed by then.
        thumb->tapCallback = [serialId = ingredient.id] { showUserEquipInfo(serialId); };
    } else {
        thumb->showThumbnail(ThumbType::Material, ingredient.id, ThumbSize::Medium, false);
        thumb->showUnderText("×" + countText(ingredient.count));
        thumb->setScale(kMaterialScale);
        thumb->tapCallback = [itemId = ingredient.id] { showItemInfo(itemId); };
    }
    return thumb;
}

// Clears away the thumbnails that setupMaterialView named thumb1, thumb2 and so on. The ingredient
// list itself has to stay until the stars have been set from it.
void SelectConfirmView::playEffect() {
    forEachNumbered(root(), "thumb", [](Node* thumb, int) { thumb->removeFromParent(); });

    const DataBase::MEquip& kind = getModel()->baseEquip.mEquip;
    SSUpgradeNode* animation = SSUpgradeNode::createNode();
    // The image index starts at 0 where rarity starts at 1, so rarity 3 is passed as 2.
    animation->setItemImage(
        SSUpgradeView::UpgradeImgType::Item, static_cast<int>(kind.rarity) - 1,
        fmt::format("Img/Thumb/l/equip/{}_{}_{}.png", kind.group_id, kind.equip_id, static_cast<int>(kind.type)));
    animation->playAnim(SSUpgradeView::UpgradeAnimType::Upgrade, 1);
    // One star is lit per entry in the list, whatever its count: three kinds of material light
    // stars 0 to 2, even with 50 of one kind.
    for (int star = 0; star < SSUpgradeView::kStarCount; ++star) {
        animation->setVisibleStar(star, star < std::ssize(getModel()->ingrList));
    }
    animation->onPlayEnd = whileAlive([this](PartPlayer*) { endEffect(); });
    Workbench::showEffect(root(), animation);
}

void SelectConfirmView::endEffect() {
    Workbench::hideEffect(root());
    const EquipRecord& before = getModel()->baseEquip;
    CompletePopupNode* result = CompletePopupNode::createNode();
    result->closeCallback = whileAlive([this] { dispClean(); });
    // The first record is the model's copy from before the work, the second is read from the
    // tables now. Refreshing baseEquip any earlier would make the two alike.
    result->load(before, Atelier::getEquipData(before.tEquip.serial_id));
    owner()->addChild(result);
}

// The cost keeps its last figure.
void SelectConfirmView::dispClean() {
    // Has to happen before the redraw, so that the next round starts from the new level and
    // experience.
    getModel()->baseEquip = Atelier::getEquipData(getModel()->baseEquip.tEquip.serial_id);
    getModel()->cleanModel();
    setupBaseView();
    setupMaterialView();
}

}  // namespace Scenes
