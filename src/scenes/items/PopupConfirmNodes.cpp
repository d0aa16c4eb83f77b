/*
 * Picks the clothes that call for a warning and builds the popup that shows valuables with a
 * question. The view reads ids, kind and texts from the model while it builds, so the model has to
 * be filled before initView runs.
 */
#include "scenes/items/PopupConfirmNodes.h"

#include "framework/Prelude.h"
#include "scenes/items/AtelierTool.h"

namespace Scenes {

ValuableClothes ValuableClothes::among(const std::vector<DataBase::EquipData>& pieces) {
    ValuableClothes valuable;
    bool anyRare = false;
    bool anyTempered = false;
    for (const auto& [kind, piece] : pieces) {
        const bool rare = Atelier::AtelierTool::isHighRarity(kind.rarity);
        // A piece that is both rare and tempered counts as rare only. If it is the sole match, the
        // text mentions rarity alone.
        if (!rare && !Atelier::AtelierTool::isTemperedItem(piece.exp)) continue;
        (rare ? anyRare : anyTempered) = true;
        valuable.serialIds.push_back(piece.serial_id);
    }
    if (anyRare) valuable.emphasis += "レアリティの高いノラフク";
    // The joining word appears only when both reasons were found, in different pieces.
    if (anyRare && anyTempered) valuable.emphasis += " もしくは ";
    if (anyTempered) valuable.emphasis += "強化されたノラフク";
    return valuable;
}

void PopupValuablesView::initView() {
    Node* content = load("Scene/Atelier/EquipConfirmNode.csb");
    if (!content) return;
    owner()->setContentSize(content->getContentSize());

    PopupNode* popup = PopupNode::createNode();
    popup->addContentWithTwoBtn(content, PopupType::Middle, false, "", "はい", "いいえ");
    // The commit waits until the popup has closed, so a following question doesn't open on top of
    // it.
    popup->btnRightCallback = [this, popup] { popup->closeThen(commitCallback); };
    owner()->addChild(popup);

    const PopupValuablesModel& model = *getModel();
    const int count = static_cast<int>(model.ids.size());
    forEachNumbered(content, "thumb", [&](Node* slot, int number) {
        // Slots are numbered from 1 and ids from 0: three ids fill thumb1 to thumb3, and later
        // slots stay empty.
        if (number <= count) slot->addChild(createThumb(model.ids[number - 1]));
    });
    setText("lblEmphasisMsg", model.emphasisString);
    setText("lblItemText", "が含まれています。");
    setText("lblConfirm", model.confirmString);
}

ItemThumbNode* PopupValuablesView::createThumb(Id id) const {
    ItemThumbNode* thumb = ItemThumbNode::createNode();
    if (getModel()->thumbType == ThumbType::Equip) {
        thumb->showEquipThumbnail(id, ThumbSize::Medium, true);
        thumb->setEquipPartsId(true);
        thumb->setUnderTextColor(Colors::kInk);
    } else {
        thumb->showThumbnail(getModel()->thumbType, id, ThumbSize::Medium, true);
        thumb->showUnderText("");
    }
    thumb->setPictureOnly();
    return thumb;
}

}  // namespace Scenes
