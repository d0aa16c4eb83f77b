/*
 * Shows a piece before and after its strengthening in a popup with a single button. `load` stores
 * both records and builds the view from them at once. Pressing "OK" closes the inner popup first,
 * and only then does control pass through `closedCallback` and `pressedClose` to the
 * `closeCallback` of whoever opened the node.
 */
#include "scenes/atelier/CompletePopupNode.h"

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "framework/anim/SSEffectNode.h"
#include "framework/popup/PopupInfoNodes.h"
#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {

std::int64_t CompletePopupModel::getNextExp() const {
    // The lower bound keeps a negative remainder off the screen: -40 would be shown as 0.
    return std::max<std::int64_t>(
        Atelier::AtelierTool::getNextExp(after.tEquip.level, after.mEquip.rarity, after.tEquip.exp), 0);
}

void CompletePopupView::initView() {
    PopupNode* popup = PopupNode::createNode();
    popup->addContentWithOneBtn(load("Scene/Atelier/Equip/CompleteNode.csb"), PopupType::Middle, false, "強化完了",
                                "OK");
    // Only "OK" hands control back: the back key closes the whole popup that holds this one.
    popup->btnCenterCallback = [this, popup] { popup->closeThen(whileAlive([this] { closedCallback(); })); };
    owner()->addChild(popup, 0, "CompletePopup");
    Sound::SoundManager::getInstance()->playSE(Sound::SE_MAKE2);
    showPiece();
    showFigures();
}

void CompletePopupView::showPiece() {
    // The id is copied for the tap callback, which runs long after this method has returned.
    const Id serialId = getModel()->after.tEquip.serial_id;
    ItemThumbNode* thumb = ItemThumbNode::createNode();
    thumb->showEquipThumbnail(serialId, ThumbSize::Large, true);
    thumb->showUnderText("");
    thumb->setEquipPartsId(true);
    thumb->tapCallback = [serialId] { showUserEquipInfo(serialId); };
    UtilScene::addChildNode(root(), "nodeItemThumb", thumb);
    UtilScene::addChildNode(root(), "nodeItemThumb", SSEffectNode::createGlitter());
}

void CompletePopupView::showFigures() {
    const DataBase::TEquip& before = getModel()->before.tEquip;
    const DataBase::TEquip& after = getModel()->after.tEquip;
    // The limit depends on the rarity, which is taken from the record before the strengthening,
    // and serves for both the maximum and the "MAX" test below.
    const std::int64_t maxLevel =
        DataBase::MConstantDao::getInstance()->getEqipMaxLevel(getModel()->before.mEquip.rarity);
    setText("lblLevelBefore", std::to_string(before.level));
    setText("lblLevelMax", fmt::format("/ {}", maxLevel));
    // With a limit of 50, level 49 is shown as "49" and level 50 as "MAX".
    setText("lblLevelAfter", after.level < maxLevel ? std::to_string(after.level) : "MAX");
    setText("lblAttackBefore", std::to_string(before.atk));
    setText("lblAttackAfter", std::to_string(after.atk));
    setText("lblExpAfter", std::to_string(after.exp));
    // `exp` is a running total, so the gain is the difference: from 300 to 450 gives "+150".
    setText("lblGetExp", fmt::format("+{}", after.exp - before.exp));
    setText("lblNextExp", std::to_string(getModel()->getNextExp()));
}

void CompletePopupNode::createModule() {
    // The parent sits at the middle of the window, so moving back by half its size puts this
    // node's origin in the corner. In a window of 640 by 960 that is (-320, -480).
    setPosition(-winSize().center());
    getView()->closedCallback = [this] { pressedClose(); };
}

void CompletePopupNode::load(const Atelier::EquipRecord& before, const Atelier::EquipRecord& after) {
    // Both records have to be in the model before `initView`, which reads them straight away for
    // the thumb and the figures.
    getModel()->before = before;
    getModel()->after = after;
    getView()->initView();
}

void CompletePopupNode::pressedClose() { closeCallback(); }

}  // namespace Scenes
