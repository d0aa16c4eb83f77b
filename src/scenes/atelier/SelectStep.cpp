/*
 * Holds what the selection steps share: the list of chosen ingredients, the rows of clothes, and a
 * view with tabs, a sort selector, a grid and a detail panel. The node has the model build its
 * rows and then calls setupView, which fills the grid from them; the thumbnails ask for their rows
 * by index. Concrete steps supply the scene file, the tab prefix and the drawing of a thumbnail
 * through virtual methods.
 */
#include "scenes/atelier/SelectStep.h"

#include "framework/Prelude.h"
#include "framework/widgets/Lists.h"
#include "framework/widgets/SortItemNode.h"
#include "framework/widgets/Tabs.h"
#include "scenes/atelier/Workbench.h"

namespace Scenes {

using Atelier::Ingredient;
using Define::Sort::SortTypeEquip;

namespace {

constexpr const char* kAlertName = "AlartPopup";

}  // namespace

int SelectStepModel::getChosenCount(Id id) const {
    const auto found = std::ranges::find(ingrList, id, &Ingredient::id);
    return found == ingrList.end() ? 0 : found->count;
}

// The count replaces the old one and is not added to it: 3 followed by 5 leaves 5. Known ids are
// looked up before the check for room, so a full list still accepts new counts. A refusal leaves
// the list as it was.
bool SelectStepModel::pushMaterialList(Id id, int count) {
    if (const auto found = std::ranges::find(ingrList, id, &Ingredient::id); found != ingrList.end()) {
        found->count = count;
        return true;
    }
    if (isFull()) return false;
    ingrList.push_back({id, count});
    return true;
}

// Does nothing for an id that is not in the list.
void SelectStepModel::popMaterialList(Id id) {
    std::erase_if(ingrList, [id](const Ingredient& ingredient) { return ingredient.id == id; });
}

void EquipSelectModel::makeEquipList() {
    rows_ = Atelier::AtelierTool::createEquipList(Define::EquipType{tab}, SortTypeEquip{sortType});
}

std::optional<int> EquipSelectModel::findBase() const {
    for (int index = 0; index < getListSize(); ++index) {
        if (rows_[index].tEquip.serial_id == baseSerialId) return index;
    }
    return std::nullopt;
}

void SelectStepView::initView() {
    loadIntoOwner(kind().file);
    bind("btnBack", &backCallback);
    bindTabs(root(), kind().tabPrefix, &tabCallback);

    SortItemNode* sort = SortItemNode::createNode();
    sort->setName("SortItem");
    sort->load(kind().sort);
    sort->selectedCallback = whileAlive([this, sort] { sortCallback(sort->getSelectedSortType()); });
    UtilScene::addChildNode(root(), "nodeSortItem", sort);
    // The model takes over the selector's initial order, so that the first list is built in the
    // order the selector shows.
    step().sortType = sort->getSelectedSortType();
}

// Expects makeEquipList to have run for the current tab and order, because the size and the
// indices refer to those rows.
void SelectStepView::setupView() {
    selectTab(root(), kind().tabPrefix, step().tab);
    setVisible("lblNoItem", step().getListSize() == 0);
    fillThumbGrid(widget<ListView>("listItem"), step().getListSize(), {.rowsInView = kind().rowsInView},
                  whileAlive([this](ItemThumbNode* thumb, int index) { setupThumb(*thumb, index); }));
}

ItemThumbNode* SelectStepView::thumbAt(int index) const { return gridThumb(widget<ListView>("listItem"), index); }

void SelectStepView::showEquipThumb(ItemThumbNode& thumb, const Atelier::EquipRecord& piece) const {
    thumb.showEquipThumbnail(piece.tEquip.serial_id, ThumbSize::Medium, true);
    if (SortTypeEquip{step().sortType} == SortTypeEquip::Attack) thumb.showUnderText(std::to_string(piece.tEquip.atk));
    if (step().checkSelectedMaterialList(piece.tEquip.serial_id)) thumb.selectThumb();
}

ItemDetailNode* SelectStepView::showEquipDetail(const Atelier::EquipRecord& piece,
                                                ItemDetailNode::EquipViewType viewType) const {
    // Clearing also brings lblNoSelectItem back, so the label has to be hidden after this call,
    // not before.
    clearEquipDetail();
    setVisible("lblNoSelectItem", false);
    ItemDetailNode* panel = ItemDetailNode::createNode();
    panel->loadView(piece, viewType);
    panel->setName("itemDetail");
    UtilScene::addChildNode(root(), "nodeDetail", panel);
    return panel;
}

void SelectStepView::clearEquipDetail() const {
    if (Node* area = widget("nodeDetail")) area->removeAllChildren();
    setVisible("lblNoSelectItem", true);
}

void SelectStepView::showAlartPopupWindow(const std::string& message) {
    if (UtilScene::isExistPopupNodeByName(kAlertName)) return;
    Workbench::addPopup(owner(), PopupNode::createNotice("", message), kAlertName);
}

}  // namespace Scenes
