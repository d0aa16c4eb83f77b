/*
 * Fills a middle-sized popup with the details of a piece of clothing or of a material. Each `load`
 * variant first has the model fetch its rows, by master id alone or with the player's own record,
 * and then has the view show them. The view copies the values into labels once, so a later change
 * in the model does not reach an open popup.
 */
#include "framework/popup/PopupInfoNodes.h"

#include "data/master/MConstant.h"
#include "framework/Prelude.h"
#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {

using namespace DataBase;

namespace {

void showInPopup(Node& owner, Node* content, const char* name, const std::string& title, ItemThumbNode* picture) {
    picture->showUnderText("", kWhite);
    PopupNode* popup = PopupNode::createNode();
    popup->setName(name);
    // The popup has a close button and no others. Adding the content also starts the opening
    // animation.
    popup->addContent(content, PopupType::Middle, true, title);
    owner.addChild(popup);
    // The content owns the picture from here on, so the caller may still use its pointer while the
    // popup stands.
    UtilScene::addChildNode(content, "nodeItem", picture);
}

}  // namespace

std::int64_t PopupEquipInfoModel::getMaxLevel() const {
    return MConstantDao::getInstance()->getEqipMaxLevel(equip.rarity);
}

void PopupEquipInfoView::show(const std::string& title) {
    const PopupEquipInfoModel& piece = *getModel();
    showInPopup(*owner(), load("Scene/Common/Popup/PopupEquipInfoNode.csb"), "PopupEquipInfo", title,
                ItemThumbNode::createPicture(ThumbType::Equip, piece.equip.equip_id, ThumbSize::Large));
    setText("lblName", piece.equip.name);
    setText("lblInfo", piece.equip.description);
    setText("lblSkillName", piece.getSkillName());
    setText("lblSkillDetail", piece.skill.description);
    // A serial id above 0 marks a piece that the player owns, whose own attack value is shown.
    // Without one the master value stands in.
    setText("lblAtk", std::to_string(piece.userEquip.serial_id > 0 ? piece.userEquip.atk : piece.equip.atk));
    setText("lblLevel", fmt::format("{} / {}", piece.getLevel(), piece.getMaxLevel()));
}

void PopupEquipInfoNode::load(const std::string& title, Id equipId) {
    getModel()->getDataByEquipId(equipId);
    getView()->show(title);
}

void PopupEquipInfoNode::loadUserEquip(const std::string& title, Id serialId) {
    // A serial id names one piece that the player owns, while `load` takes the id of a kind of
    // clothing.
    getModel()->getDataBySerialId(serialId);
    getView()->show(title);
}

void showUserEquipInfo(Id serialId) {
    auto* info = PopupEquipInfoNode::createNode();
    info->loadUserEquip("ノラフク詳細", serialId);
    addToScene(info);
}

void PopupItemInfoModel::setupItemInfo(Id itemId) { item = MItemDao::getInstance()->selectById(itemId); }

void PopupItemInfoModel::setupItemInfoUser(Id itemId) {
    setupItemInfo(itemId);
    // Fills the optional even when the player has none of the item. The row's id then tells the
    // two cases apart in `getHaveText`.
    userItem = TItemDao::getInstance()->selectById(itemId);
}

std::string PopupItemInfoModel::getHaveText(int cap) const {
    // Three cases: no record was asked for and the text stays empty, the record has no valid id
    // and the item counts as not obtained, or the count stands against the cap. With 12 held and a
    // cap of 99 it reads "所持数 12 / 99".
    if (!userItem) return {};
    if (userItem->item_id <= 0) return "未入手";
    return fmt::format("所持数 {} / {}", UtilTool::format3CommaString(userItem->item_num),
                       UtilTool::format3CommaString(cap));
}

void PopupItemInfoView::show(const std::string& title) {
    const MItem& item = getModel()->item;
    // Every item is pictured as a material, and its count is read against that picture's cap.
    ItemThumbNode* picture = ItemThumbNode::createPicture(ThumbType::Material, item.item_id, ThumbSize::Large);
    showInPopup(*owner(), load("Scene/Common/Popup/PopupItemInfoNode.csb"), "PopupItemInfo", title, picture);
    setText("lblName", item.name);
    setText("lblInfo", item.description);
    setText("lblHaveNum", getModel()->getHaveText(picture->getModel()->getMaxCount()));
    // Just two sources are told apart: whatever does not come from the garden is described as
    // coming from errands.
    setText("lblGetItem", item.acquisition_id == AcquisitionType::Garden ? "裏庭 で収穫" : "オツカイ で入手");
}

void PopupItemInfoNode::load(const std::string& title, Id itemId) {
    getModel()->setupItemInfo(itemId);
    getView()->show(title);
}

void PopupItemInfoNode::loadUserItem(const std::string& title, Id itemId) {
    getModel()->setupItemInfoUser(itemId);
    getView()->show(title);
}

}  // namespace Scenes
