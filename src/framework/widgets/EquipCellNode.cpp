/*
 * Fills a cell with a piece of clothing or an empty slot, and builds a popup of three such cells
 * for one cat. Each `show…` method of the node first fills the model, then lets the view load the
 * scene and choose between the two looks by whether `equip_id` is positive.
 */
#include "framework/widgets/EquipCellNode.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "framework/popup/PopupNode.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {

void EquipCellView::showEquipInfo() {
    if (!loadIntoOwner("Scene/Common/EquipCellNode.csb")) return;
    owner()->setContentSize(root()->getContentSize());
    const bool filled = getModel()->equip.equip_id > 0;
    setVisible("detailInfoNode", filled);
    setVisible("txtNoneEquip", !filled);
    filled ? showPiece() : showEmptySlot();
}

void EquipCellView::showPiece() {
    const EquipCellModel& piece = *getModel();
    setImage("imgParts", ThumbManager::getEquipPartsIconPath(piece.equip.type));
    setText("txtClothName", piece.equip.name);
    setText("txtClothLv", std::to_string(piece.getLevel()));
    // The player's own value wins when it is positive: own 15 over master 12 shows 15, own 0 shows
    // 12. A piece known only by its master row thus shows the master value.
    setText("txtClothSense", std::to_string(piece.userEquip.atk > 0 ? piece.userEquip.atk : piece.equip.atk));
    setText("txtSkillName", piece.getSkillName());
    setText("txtSkillDesc", piece.skill.description);
    UtilScene::addChildNode(root(), "nodeCloth",
                            ItemThumbNode::createPicture(ThumbType::Equip, piece.equip.equip_id, ThumbSize::Medium));
}

void EquipCellView::showEmptySlot() {
    // `All` is the model's default and names no single part, so such a cell shows its "none" text
    // without a picture.
    if (getModel()->equipType == Define::EquipType::All) return;
    auto* frames = SpriteFrameCache::getInstance();
    // The sheet must be loaded before one of its frames is asked for by name.
    frames->addSpriteFramesWithFile("Img/Common/EquipPartsType/EquipPartsTypePlist.plist");
    const std::string frame =
        fmt::format("Img/Common/EquipPartsType/bg_equiptype{}.png", static_cast<int>(getModel()->equipType));
    UtilScene::addChildNode(root(), "nodeCloth", create<Sprite>(frames->getSpriteFrameByName(frame)));
}

void EquipCellNode::showEquipUserInfo(Id serialId) {
    getModel()->getDataBySerialId(serialId);
    getView()->showEquipInfo();
}

void EquipCellNode::showEquipInfo(Id equipId) {
    getModel()->getDataByEquipId(equipId);
    getView()->showEquipInfo();
}

void EquipCellNode::showNoneEquipInfo(Define::EquipType part) {
    getModel()->equipType = part;
    getView()->showEquipInfo();
}

PopupNode* createSkillPopup(Id catId) {
    using Define::EquipType;
    const auto cat = DataBase::TCharacterDao::getInstance()->selectById(catId);
    const std::pair<EquipType, Id> worn[] = {
        {EquipType::Hand, cat.equip_weapon}, {EquipType::Head, cat.equip_head}, {EquipType::Body, cat.equip_body}};

    Node* content = UtilScene::loadCSB("Scene/Quest/PopupQuestSkillNode.csb");
    // A serial of 0 means that nothing is worn there. The part's enum number picks the place in
    // the scene, so the order of `worn` does not matter.
    for (const auto& [part, serial] : worn) {
        auto* cell = EquipCellNode::createNode();
        serial == 0 ? cell->showNoneEquipInfo(part) : cell->showEquipUserInfo(serial);
        UtilScene::addChildNode(content, fmt::format("nodeSkill{}", static_cast<int>(part)), cell);
    }
    PopupNode* popup = PopupNode::createNode();
    popup->addContent(content, PopupType::Middle, true, "ノラフク確認");
    return popup;
}

}  // namespace Scenes
