/*
 * Loads what a thumbnail shows, draws it with its marks, and turns touches on it into taps or
 * repeated presses. The node's `show…` methods set the type, size and ids, have the model read the
 * data rows, and only then have the view load the scene file for that size. Each load replaces the
 * scene, so marks, texts and button settings made by a caller must come after it. Touches travel
 * from the scene's button through `touchCallback` to `onTouch`.
 */
#include "framework/widgets/ItemThumbNode.h"

#include <fmt/printf.h>

#include "data/master/MConstant.h"
#include "data/player/TCharacter.h"
#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {

using namespace DataBase;
using namespace Define::ItemThumb;

namespace {

constexpr const char* kPressingTimer = "pressingTimer";
constexpr float kPressingInterval = 0.1f;
// A finger that ends this far or farther from where it began has not tapped.
constexpr float kTapReach = 20;
constexpr UnixTime kLongTapSeconds = 10;
constexpr Color kGreyedOut{123, 123, 123};

// Looked up by `ThumbType`, so the entries must keep that enum's order.
constexpr Define::EnumTable<ThumbType, int, 9> kMostShown{
    {0, kMostCoinsShown, kMostTicketsShown, kMostItemsShown, kMostCoinsShown, kMostItemsShown, kMostCoinsShown, 1, 1}};

ThumbType currencyType(Id itemId, ThumbType otherwise) {
    if (itemId == MConstantDao::getInstance()->getFreeCoinId()) return ThumbType::FreeCoin;
    return itemId == MConstantDao::getInstance()->getTollCoinId() ? ThumbType::TollCoin : otherwise;
}

}  // namespace

// `count` selects the field that holds the number owned, so one body serves food, presents and
// items. Only `MasterDao` has to be named in a call; the other types follow from the arguments.
template <class MasterDao, class Data, class Row>
void ItemThumbModel::loadStock(const Data& owned, int Row::*count) {
    name_ = MasterDao::getInstance()->selectById(itemId).name;
    count_ = owned.second.*count;
}

void ItemThumbModel::loadEquip() {
    // With the player's data a positive `serialId` outranks `itemId`. Otherwise the player's half
    // of the pair stays empty, and with it the level, the favourite flag and the wearer.
    equip_ = userData_ && serialId > 0 ? TEquipDao::getInstance()->selectJoinMasterById(serialId)
                                       : EquipData(MEquipDao::getInstance()->selectById(itemId), {});
    // A piece found by its serial brings its master id along, so `itemId` matches from here on.
    itemId = equip_.first.equip_id;
    name_ = equip_.first.name;
    count_ = 1;
}

void ItemThumbModel::loadThumbData(bool userData) {
    userData_ = userData;
    name_.clear();
    count_ = 0;
    // The view reads `equip_` for every type. Left over from an earlier load, it would put a level
    // and a rarity on a food's thumbnail.
    equip_ = {};
    switch (thumbType) {
        case ThumbType::None: return;
        case ThumbType::Equip: return loadEquip();
        case ThumbType::Food:
            return loadStock<MFoodDao>(TFoodDao::getInstance()->getFoodData(itemId), &TFood::food_num);
        case ThumbType::Present:
            return loadStock<MPresentDao>(TPresentDao::getInstance()->getPresentData(itemId), &TPresent::present_num);
        case ThumbType::Costume:
            name_ = MCostumeDao::getInstance()->selectById(itemId).name;
            count_ = 1;
            return;
        default: return loadStock<MItemDao>(TItemDao::getInstance()->getItemData(itemId), &TItem::item_num);
    }
}

void ItemThumbModel::setItemThumbItemType(Id id, bool userData) {
    itemId = id;
    switch (MItemDao::getInstance()->selectById(id).type) {
        // A currency that is neither of the two coins becomes `None`, which loads no name and no
        // count.
        case ItemType::Currency: thumbType = currencyType(id, ThumbType::None); break;
        case ItemType::GachaTicket: thumbType = ThumbType::Ticket; break;
        case ItemType::Material: thumbType = ThumbType::Material; break;
        case ItemType::None: break;
    }
    loadThumbData(userData);
}

int ItemThumbModel::getMaxCount() const { return kMostShown[thumbType]; }

bool ItemThumbModel::isMaxLevel() const {
    return equip_.second.level >= MConstantDao::getInstance()->getEqipMaxLevel(getRarity());
}

// A cat set by the caller comes first; otherwise the wearer is looked up by the piece's serial.
Id ItemThumbModel::getCatId() const {
    if (equipCatId > 0) return equipCatId;
    const Id owned = equip_.second.serial_id;
    return owned > 0 ? TCharacterDao::getInstance()->selectByEquipSerialId(owned).char_id : -1;
}

std::string ItemThumbModel::getPicturePath() const {
    const MEquip& equip = equip_.first;
    const char* pattern = THUMB_PATHS[thumbType];
    // The arguments must match the placeholders in `THUMB_PATHS`: equipment takes four, every
    // other type only size and id.
    if (thumbType != ThumbType::Equip) return fmt::sprintf(pattern, SIZE_NAMES[thumbSize], itemId);
    return fmt::sprintf(pattern, SIZE_NAMES[thumbSize], equip.group_id, equip.equip_id, static_cast<int>(equip.type));
}

void ItemThumbView::load() {
    // Found by the name given below at the last load, so that a reused thumbnail does not pile up
    // scenes.
    owner()->removeChildByName("csbNode");
    Node* file =
        loadIntoOwner(fmt::format("Scene/Common/ItemThumb/Thumb_{}_Node.csb", SIZE_NAMES[getModel()->thumbSize]));
    if (!file) return;
    file->setName("csbNode");
    if (Button* area = button()) {
        owner()->setContentSize(area->getContentSize());
        area->addTouchEventListener(
            whileAlive([this](Widget* sender, TouchEventType type) { touchCallback(*sender, type); }));
    }
    showPicture("imgItem", getModel()->getPicturePath());
    showPlate();
    showFavoriteIcon();
    showCharIcon();
    showLevel();
}

void ItemThumbView::showPlate() {
    const char* size = SIZE_NAMES[getModel()->thumbSize];
    const ThumbType type = getModel()->thumbType;
    if (const std::int64_t rarity = getModel()->getRarity(); rarity > 0) {
        showPicture("imgItemBg", fmt::format("Img/Thumb/{}/equip/img_eqp_{}.png", size, rarity));
        showPicture("imgRarity", fmt::format("Img/Thumb/{}/equip/img_eqp_txt{}.png", size, rarity));
    }
    // Must come after the pictures, since `showPicture` changes the visibility of "imgItemBg" too.
    showPart("imgItemBg", type == ThumbType::None || type == ThumbType::Equip || type == ThumbType::Costume);
}

void ItemThumbView::showLevel() {
    // Only a piece read from the player's data has a level above 0.
    const std::int64_t level = getModel()->getEquipData().second.level;
    if (level > 0) showUnderText(fmt::format("LV {}", level), getModel()->isMaxLevel() ? Colors::kWarning : kWhite);
}

void ItemThumbView::showFavoriteIcon() { showPart("iconFavorite", getModel()->getEquipData().second.favorite == 1); }

void ItemThumbView::showCharIcon() {
    auto* icon = probe<Sprite>(root(), "iconEquip");
    if (!icon) return;
    const Id catId = getModel()->getCatId();
    // Without a wearer or a texture the icon is hidden, which also clears one shown before.
    Texture* texture = catId > 0 ? ThumbManager::getCatEquipIconTexture(catId) : nullptr;
    if (texture) icon->setTexture(texture);
    icon->setVisible(texture != nullptr);
}

void ItemThumbView::showEquipPartsIcon(Define::EquipType part, bool visible) {
    showPicture("iconEquipParts", visible ? ThumbManager::getEquipPartsIconPath(part) : "");
}

void ItemThumbView::showUnderText(const std::string& text, Color color) {
    // The level uses this label too, so a caller's text replaces it until the next load.
    showLabel("lblUnderText", text);
    setUnderTextColor(color);
}

void ItemThumbView::setUnderTextColor(Color color) {
    auto* label = probe<TextWidget>(root(), "lblUnderText");
    if (!label) return;
    label->setTextColor(color);
}

void ItemThumbView::showGlayoutFilter(bool grey) {
    // Each part is tinted on its own, and white gives back the picture's own colours.
    for (const char* name : {"selectedNode", "iconFavorite", "imgRarity", "imgItem", "imgItemBg"}) {
        if (Node* node = probe(root(), name)) node->setColor(grey ? kGreyedOut : kWhite);
    }
}

void ItemThumbView::showPart(std::string_view name, bool visible) {
    // A part that the scene lacks is skipped, so the scenes for the sizes need not all have the
    // same marks.
    if (Node* node = probe(root(), name)) node->setVisible(visible);
}

void ItemThumbView::showPicture(std::string_view name, const std::string& path) {
    // An empty path, or a picture that cannot be set, hides the part.
    showPart(name, !path.empty() && UtilScene::setImg(probe(root(), name), path));
}

void ItemThumbView::showLabel(std::string_view name, const std::string& text) {
    if (auto* label = probe<TextWidget>(root(), name)) label->setString(text);
    showPart(name, true);
}

ItemThumbNode* ItemThumbNode::createPicture(ThumbType type, Id id, ThumbSize size) {
    ItemThumbNode* thumb = createNode();
    thumb->showThumbnail(type, id, size, false);
    // Must follow the load, because the button comes from the loaded scene.
    thumb->setPictureOnly();
    return thumb;
}

ThumbType ItemThumbNode::getThumbType(Define::ObjectType type, Id id) {
    switch (type) {
        // The item master is not read here: any item other than the two coins counts as
        // `Material`.
        case Define::ObjectType::Item: return currencyType(id, ThumbType::Material);
        case Define::ObjectType::Equip: return ThumbType::Equip;
        case Define::ObjectType::Food: return ThumbType::Food;
        case Define::ObjectType::Present: return ThumbType::Present;
        default: return ThumbType::None;
    }
}

void ItemThumbNode::createModule() {
    getView()->touchCallback = whileAlive([this](const Widget& button, TouchEventType type) { onTouch(button, type); });
}

void ItemThumbNode::showThumbnail(ThumbType type, Id id, ThumbSize size, bool userData) {
    getModel()->thumbType = type;
    getModel()->thumbSize = size;
    getModel()->itemId = id;
    getModel()->loadThumbData(userData);
    getView()->load();
}

void ItemThumbNode::showItemThumbnail(Id itemId, ThumbSize size, bool userData) {
    getModel()->thumbSize = size;
    getModel()->setItemThumbItemType(itemId, userData);
    getView()->load();
    // Loading shows the plate for type `None`, so it has to be hidden afterwards.
    setThumbBgVisible(false);
}

void ItemThumbNode::showEquipThumbnail(Id serialId, ThumbSize size, bool userData) {
    // Set first, as `loadEquip` reads it during the call below.
    getModel()->serialId = serialId;
    showThumbnail(ThumbType::Equip, getModel()->itemId, size, userData);
}

void ItemThumbNode::setBtnEnable(bool enabled) {
    if (Button* button = getView()->button()) button->setEnabled(enabled);
}

void ItemThumbNode::setPictureOnly() {
    setBtnEnable(false);
    setBtnVisible(false);
}

void ItemThumbNode::setSwallowTouches() {
    if (Button* button = getView()->button()) button->setSwallowTouches(false);
}

void ItemThumbNode::setEquipCatId(Id catId) {
    if (catId > 0) showCharIcon(catId);
}

void ItemThumbNode::showCharIcon(Id catId) {
    // The id stays for later loads. One that is not positive lifts it again, and the piece's real
    // wearer shows.
    getModel()->equipCatId = catId;
    getView()->showCharIcon();
}

bool ItemThumbNode::pressingExec() {
    if (!pressingCallback) return false;
    // The timer first fires after one interval, hence the direct call below. It is started first,
    // so that a callback can already stop it.
    schedule(kPressingTimer, kPressingInterval, [this] { pressingCallback(); });
    pressingCallback();
    return true;
}

void ItemThumbNode::stopPressingExec() {
    unschedule(kPressingTimer);
    pressingEndCallback();
}

void ItemThumbNode::onTouch(const Widget& button, TouchEventType type) {
    if (type == TouchEventType::Moved) return;
    if (type == TouchEventType::Began) {
        pressedAt_ = UtilTool::getTimestampSeconds();
        pressing_ = pressingExec();
    } else if (std::exchange(pressing_, false)) {
        stopPressingExec();
    } else if (type == TouchEventType::Ended &&
               button.getTouchBeganPosition().distance(button.getTouchEndPosition()) < kTapReach) {
        Sound::SoundManager::getInstance()->playSE(Sound::SE_TOUCH);
        // The length is judged on release: pressed at 1000, a release at 1010 is a tap and one at
        // 1011 a long tap.
        UtilTool::getTimestampSeconds() - pressedAt_ > kLongTapSeconds ? pressedLongTap() : pressedTap();
    }
}

}  // namespace Scenes
