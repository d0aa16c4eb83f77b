#include "framework/widgets/EquipCellNode.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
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
    setText("txtClothSense", std::to_string(piece.userEquip.atk > 0 ? piece.userEquip.atk : piece.equip.atk));
    setText("txtSkillName", piece.getSkillName());
    setText("txtSkillDesc", piece.skill.description);
    UtilScene::addChildNode(root(), "nodeCloth",
                            ItemThumbNode::createPicture(ThumbType::Equip, piece.equip.equip_id, ThumbSize::Medium));
}

void EquipCellView::showEmptySlot() {
    if (getModel()->equipType == Define::EquipType::All) return;
    auto* frames = SpriteFrameCache::getInstance();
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

}  // namespace Scenes
