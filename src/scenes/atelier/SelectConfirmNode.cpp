/*
 * Holds a copy of the base, the ingredients and their kind for the preview, and turns taps into
 * callbacks for its owner, which keeps the lasting state. Two taps may ask the player first:
 * changing the kind while ingredients are chosen, and committing valuable ones. In both cases the
 * change or the request waits for the answer.
 */
#include "scenes/atelier/SelectConfirmNode.h"

#include "framework/Prelude.h"
#include "scenes/atelier/Workbench.h"
#include "scenes/items/PopupConfirmNodes.h"

namespace Scenes {

using Atelier::AtelierTool;

void SelectConfirmNode::createModule() {
    initModule();
    SelectConfirmView* view = getView();
    view->commitCallback = [this] { pressedCommit(); };
    view->useEquipCallback = [this] { pressedChangeUseIngredientsType(IngredientsType::Equip); };
    view->useMaterialCallback = [this] { pressedChangeUseIngredientsType(IngredientsType::Material); };
    // The owner's callback is looked up at the tap and not here, so the owner may assign it after
    // this method has run.
    view->baseSelectCallback = [this] { baseSelectCallback(); };
    view->materialSelectCallback = [this] { materialSelectCallback(); };
    view->endEffectCallback = [view] { view->endEffect(); };
}

// The model has to be complete before setupView runs, as the view is set up from it.
void SelectConfirmNode::loadEquipList(Id baseSerialId, Ingredients ingredients, IngredientsType type) {
    SelectConfirmModel& model = *getModel();
    model.baseEquip = Atelier::getEquipData(baseSerialId);
    model.ingrList = std::move(ingredients);
    model.useIngredientsType = type;
    getView()->setupView();
}

void SelectConfirmNode::pressedChangeUseIngredientsType(IngredientsType type) {
    // There is nothing to lose when no ingredients are chosen or when the kind stays the same, so
    // the question is skipped. Tapping the current kind reopens its selection with the choices
    // kept.
    if (!getModel()->isSelectedIngredientsItem() || type == getModel()->useIngredientsType) {
        return changeUseIngredientsType(type);
    }
    showChangeUseMaterialTypePopup(type);
}

void SelectConfirmNode::showChangeUseMaterialTypePopup(IngredientsType type) {
    PopupNode* question =
        PopupNode::createQuestion("", "材料種類を変更すると、\n選択した材料が初期化されます。\nよろしいですか？");
    // The owner drops its ingredients through changeIngredientsCallback, and cleanModel deals with
    // the copy held here. Closing comes last, since this callback belongs to the popup being
    // closed.
    question->btnRightCallback = [this, question, type] {
        changeUseIngredientsType(type);
        getModel()->cleanModel();
        getView()->setupView();
        question->closePopup();
    };
    Workbench::addPopup(this, question, "PopupNode");
}

void SelectConfirmNode::changeUseIngredientsType(IngredientsType type) {
    getModel()->useIngredientsType = type;
    changeIngredientsCallback(type);
}

// When a warning has opened, its confirmation makes the request later. Otherwise the request goes
// out at once.
void SelectConfirmNode::pressedCommit() {
    const bool withClothes = getModel()->useIngredientsType == IngredientsType::Equip;
    const bool warned = withClothes ? checkUseEquipItems() : checkUseMaterialItems();
    if (!warned) createCallback();
}

template <class Warning>
void SelectConfirmNode::warn(const char* name, std::vector<Id> ids, const std::string& emphasis) {
    Warning* warning = Warning::createNode();
    warning->setName(name);
    warning->load(std::move(ids), emphasis, "本当に強化に使用しますか？");
    // Calls createCallback directly, because going through pressedCommit would open the same
    // warning again. The warning is attached to the scene and not to this step, hence the guard on
    // the step's lifetime.
    warning->confirmCallback = whileAlive([this] { createCallback(); });
    addToScene(warning, ZOrder::kMenuPopup);
}

// Here the ingredient ids are looked up among the player's own clothes, and the pieces are judged
// together as one group.
bool SelectConfirmNode::checkUseEquipItems() {
    std::vector<DataBase::EquipData> pieces;
    for (const Atelier::Ingredient& ingredient : getModel()->ingrList) {
        pieces.push_back(DataBase::TEquipDao::getInstance()->selectJoinMasterById(ingredient.id));
    }
    const ValuableClothes valuable = ValuableClothes::among(pieces);
    if (valuable.serialIds.empty()) return false;
    warn<PopupEquipConfirmNode>("PopupEquipConfirmNode", valuable.serialIds, valuable.emphasis);
    return true;
}

// Here the ids are those of item master data, and the chosen counts play no part. If only the
// second of three materials is of high rarity, the warning lists that one alone.
bool SelectConfirmNode::checkUseMaterialItems() {
    std::vector<Id> rare;
    for (const Atelier::Ingredient& ingredient : getModel()->ingrList) {
        const DataBase::MItem material = DataBase::MItemDao::getInstance()->selectById(ingredient.id);
        if (AtelierTool::isHighRarity(material.rarity)) rare.push_back(ingredient.id);
    }
    if (rare.empty()) return false;
    warn<PopupMaterialConfirmNode>("PopupMaterialConfirmNode", rare, "希少性の高い素材");
    return true;
}

}  // namespace Scenes
