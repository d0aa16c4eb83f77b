/*
 * Lets the player mark clothes as ingredients. A tap on a thumbnail goes to selectEquip, which
 * changes the model's list, then the thumbnail's mark, the detail panel and the counter. shown_
 * remembers whose details are open, so that a redraw can tell whether that piece still exists.
 */
#include "scenes/atelier/UseEquipSelectNode.h"

#include "framework/Prelude.h"

namespace Scenes {

UseEquipSelectView::Kind UseEquipSelectView::kind() const {
    return {"Scene/Atelier/Equip/UseEquipSelectNode.csb", "btnEquipTab", Define::Sort::Sort::Equip, 2};
}

void UseEquipSelectView::setupView() {
    SelectStepView::setupView();
    // The shared setupView redraws the grid but leaves the detail panel standing.
    if (shown_ != -1 && !DataBase::TEquipDao::getInstance()->isBySerialId(shown_)) {
        clearEquipDetail();  // Its piece has been used up.
        shown_ = -1;
    }
    showSelectCount();
}

void UseEquipSelectView::setupThumb(ItemThumbNode& thumb, int index) {
    const Atelier::EquipRecord& piece = getModel()->getEquipDataByIndex(index);
    showEquipThumb(thumb, piece);
    // The base gets no tap callback, so it cannot be chosen as its own ingredient.
    if (piece.tEquip.serial_id == getModel()->baseSerialId) {
        thumb.setBaseSelectVisible(true);
        return thumb.setPictureOnly();
    }
    thumb.tapCallback = whileAlive([this, &thumb, index] { selectEquip(thumb, index); });
}

void UseEquipSelectView::selectEquip(ItemThumbNode& thumb, int index) {
    UseEquipSelectModel& model = *getModel();
    const Atelier::EquipRecord& piece = model.getEquipDataByIndex(index);
    const Id serialId = piece.tEquip.serial_id;
    // Tested first, so that a marked piece can be unmarked whatever its other state.
    if (model.checkSelectedMaterialList(serialId)) {
        model.popMaterialList(serialId);
    } else if (piece.catId > 0) {
        return showAlartPopupWindow("装備中のノラがいるため、\n選択できません。");
    } else if (piece.tEquip.favorite == 1) {
        return showAlartPopupWindow("お気に入りのノラフクのため、\n選択できません。");
    } else if (!model.pushMaterialList(serialId)) {
        showAlartPopupWindow("一度に選択できるノラフクは、\n10着までです。");
    }
    // Also reached after the alert about a full list: the piece stays unmarked, but its details
    // are shown. The two refusals above return before this.
    thumb.setDispSelectedFiter(model.checkSelectedMaterialList(serialId));
    showEquipDetail(piece, ItemDetailNode::EquipViewType::ShowOnly);
    shown_ = serialId;
    showSelectCount();
}

void UseEquipSelectView::showSelectCount() {
    setText("lblSelectCnt", fmt::format("{} / {}着 選択中", getModel()->ingrList.size(), Atelier::kMostIngredients));
}

}  // namespace Scenes
