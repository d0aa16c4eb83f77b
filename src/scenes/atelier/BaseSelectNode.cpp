/*
 * Lets the player choose the piece of equipment to strengthen. Each thumb that can be tapped opens
 * a detail panel for its piece, and the panel's button reports the serial id through the view's
 * callback to the node's. Pieces at their highest level cannot be tapped, and two more checks
 * follow: one when the panel is built, for pieces already chosen as material, and one when its
 * button is pressed, for a cat on an errand.
 */
#include "scenes/atelier/BaseSelectNode.h"

#include "framework/Prelude.h"
#include "scenes/atelier/Workbench.h"

namespace Scenes {

bool BaseSelectModel::isNowQuest(Id catId) {
    return DataBase::TCharacterDao::getInstance()->selectById(catId).quest_id != 0;
}

BaseSelectView::Kind BaseSelectView::kind() const {
    return {"Scene/Atelier/Equip/BaseSelectNode.csb", "btnEquipTab", Define::Sort::Sort::Equip, 2.7f};
}

void BaseSelectView::setupView() {
    SelectStepView::setupView();
    // A `baseSerialId` of -1 stands for no base chosen yet, and there is then no earlier choice to
    // go back to.
    const bool chosenOnce = getModel()->baseSerialId != -1;
    setVisible("btnBack", chosenOnce);
    setEnabled("btnBack", chosenOnce);
    // Forgets the thumb of the previous setup, so that the next tap does not enable it again.
    tapped_ = nullptr;
    clearEquipDetail();
    if (const std::optional<int> base = getModel()->findBase()) createItemDetailView(*base);
}

void BaseSelectView::setupThumb(ItemThumbNode& thumb, int index) {
    const Atelier::EquipRecord& piece = getModel()->getEquipDataByIndex(index);
    showEquipThumb(thumb, piece);
    if (Atelier::AtelierTool::isMaxLevel(piece.tEquip.level, piece.mEquip.rarity)) {
        thumb.setDispGlayoutFiter(true);
        // Returning here skips the `tapCallback` below, so a piece at its highest level never gets
        // as far as the detail panel.
        return thumb.setPictureOnly();
    }
    thumb.setBaseSelectVisible(piece.tEquip.serial_id == getModel()->baseSerialId);
    thumb.tapCallback = whileAlive([this, &thumb, index] {
        changeThumb(thumb);
        createItemDetailView(index);
    });
}

void BaseSelectView::changeThumb(ItemThumbNode& thumb) {
    // The tapped thumb stays disabled while its details are shown, and the one before it becomes
    // tappable again. The reference is weak, so a thumb that is gone is skipped.
    if (tapped_) tapped_->setBtnEnable(true);
    thumb.setBtnEnable(false);
    tapped_ = &thumb;
}

void BaseSelectView::createItemDetailView(int index) {
    using View = ItemDetailNode::EquipViewType;
    const Atelier::EquipRecord& piece = getModel()->getEquipDataByIndex(index);
    const Id serialId = piece.tEquip.serial_id;
    ItemDetailNode* panel =
        showEquipDetail(piece, getModel()->checkSelectedMaterialList(serialId) ? View::ShowOnly : View::Select);
    // The ids are captured by value, as the panel may outlive the record's place in the list. The
    // errand is looked up at the press, so it reflects the cat's state at that moment.
    panel->detailCallback = whileAlive([this, serialId, catId = piece.catId] {
        if (!BaseSelectModel::isNowQuest(catId)) return selectCallback(serialId);
        showQuestErrorPopup();
    });
}

void BaseSelectView::showQuestErrorPopup() {
    Workbench::addPopup(
        owner(), PopupNode::createNotice("", "装備しているノラがオツカイ中のため、\n強化ベースに選択できません。"));
}

void BaseSelectNode::createModule() {
    SelectStepNode::createModule();
    getView()->selectCallback = [this](Id serialId) { selectCallback(serialId); };
}

}  // namespace Scenes
