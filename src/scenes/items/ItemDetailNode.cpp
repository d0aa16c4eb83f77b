/*
 * Fills the detail panel for a material, a piece of clothing, a food or a present. Each loadView
 * puts what is special to its kind into the model and then calls show, which adds the common
 * summary and has the view build itself. The view reads the model during that build and does not
 * follow later changes, so the model must be complete by then. Whichever button is offered leads
 * to the same actionCallback, which clears the tutorial's pointer and passes the press on to
 * detailCallback.
 */
#include "scenes/items/ItemDetailNode.h"

#include "data/master/MConstant.h"
#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"
#include "framework/base/Cursol.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {

using Atelier::AtelierTool;
using Define::ItemList::ItemType;

namespace {

// Looked up by item type, so the paths must stand in the order of the enumerators.
constexpr Define::EnumTable<ItemType, const char*, 4> kFiles{{
    "Scene/Atelier/ItemList/ItemDetailMaterialNode.csb",
    "Scene/Atelier/ItemList/ItemDetailEquipNode.csb",
    "Scene/Atelier/ItemList/ItemDetailFoodNode.csb",
    "Scene/Atelier/ItemList/ItemDetailPresentNode.csb",
}};

constexpr const char* kUseCursol = "tutorialCursolUse";
// The lowest rank at which a cat is shown as fond of a food: 4 is shown, 3 is not.
constexpr int kFondRank = 4;
constexpr float kFondCatScale = 0.5f;

}  // namespace

// The list is not cut to the number of faces the panel has room for; setFoodDetail does that.
std::vector<Id> ItemDetailModel::getFavoriteCharIdByFoodId(Id foodId) {
    std::vector<Id> cats;
    const auto* likings = DataBase::MFoodCharacterFavoriteDao::getInstance();
    for (const auto& liking : likings->getMFoodCharacterFavoriteListByFoodId(foodId)) {
        if (liking.rank >= kFondRank) cats.push_back(liking.char_id);
    }
    return cats;
}

void ItemDetailModel::setItemData(const Atelier::EquipRecord& piece) {
    equip = piece.mEquip;
    userEquip = piece.tEquip;
    // The skill is found through the piece just stored, so equip has to be assigned before this
    // line.
    skill = DataBase::MSkillDao::getInstance()->selectById(equip.skill_id);
    equipCatId = piece.catId;
}

std::int64_t ItemDetailModel::getMaxLevel() const {
    return DataBase::MConstantDao::getInstance()->getEqipMaxLevel(equip.rarity);
}

// Gives -1 at the last level, which is why setEquipParts shows a dash there instead of this
// number.
std::int64_t ItemDetailModel::getNextExp() const {
    return AtelierTool::getNextExp(userEquip.level, equip.rarity, userEquip.exp);
}

void ItemDetailView::initView() {
    // The layout comes first, because the steps after it look up their labels, buttons and nodes
    // by name.
    loadIntoOwner(kFiles[getModel()->item.type]);
    ItemThumbNode* thumb = setCommonParts();
    switch (getModel()->item.type) {
        case ItemType::Material: offer("btnGetItem"); break;
        case ItemType::Food: setFoodDetail(); break;
        case ItemType::Present: setPresentDetail(); break;
        case ItemType::Equip:
            setEquipDetail();
            setEquipParts();
            setWearer(*thumb);
            break;
    }
}

ItemThumbNode* ItemDetailView::setCommonParts() {
    const ItemSummary& item = getModel()->item;
    setText("lblName", item.name);
    setText("lblValue1", countText(item.count));
    setText("lblInfo", item.description);
    ItemThumbNode* thumb = ItemThumbNode::createPicture(item.getThumbType(), item.id, ThumbSize::Large);
    thumb->setName("itemThumb");
    UtilScene::addChildNode(root(), "nodeItem", thumb);
    return thumb;
}

// A button that is not offered is hidden, gets no callback and is returned as null.
Button* ItemDetailView::offer(std::string_view button, bool offered) {
    setVisible(button, offered);
    return offered ? bind(button, &actionCallback) : nullptr;
}

void ItemDetailView::setFoodDetail() {
    const ItemDetailModel& food = *getModel();
    setText("lblDuration", "効果 " + UtilTool::formatSecond(food.duration));

    const std::vector<Id> cats = ItemDetailModel::getFavoriteCharIdByFoodId(food.item.id);
    // Slots are numbered from 1 and the list from 0. With two cats, slot 2 shows cats[1] and slot
    // 3 stays empty; cats beyond the last slot are not shown.
    forEachNumbered(root(), "favoriteNode", [&](Node* slot, std::size_t number) {
        if (number > cats.size()) return;
        auto* face = create<Sprite>();
        UtilScene::setImg(face, ThumbManager::getCatThumbPath(cats[number - 1], ThumbnailCat::Variant1));
        face->setScale(kFondCatScale);
        slot->addChild(face);
    });

    // A food that has run out is still described, but without the button to use it.
    Button* use = offer("btnUse", food.item.count > 0);
    if (UserData::getInstance()->isTutorial()) pointAt(use, kUseCursol, CursolType::Down);
}

void ItemDetailView::cleanTutorialCursol() { stopCursol(root(), kUseCursol); }

void ItemDetailView::setPresentDetail() {
    setVisible("eventPeriodNode", getModel()->periodType == Define::ItemList::PeriodType::Event);
    setText("lblEventPeriod", "");
}

void ItemDetailView::setEquipDetail() {
    using enum ItemDetailModel::EquipViewType;
    const bool favorite = getModel()->userEquip.favorite == 1;
    // At most one of the two buttons shows: Detail has the favourite switch, Select the one that
    // chooses, and ShowOnly neither. Both lead to the same callback, so the owner must know from
    // the view type it passed which one was pressed.
    offer("btnFavorite", getModel()->equipViewType == Detail);
    offer("btnCommit", getModel()->equipViewType == Select);
    setText("lblFavorite", favorite ? "お気に入り解除" : "お気に入り追加");
    setVisible("imgFavorite", favorite);
}

void ItemDetailView::setEquipParts() {
    const ItemDetailModel& piece = *getModel();
    // An empty path leaves the picture that the layout came with.
    if (const auto icon = ThumbManager::getEquipPartsIconPath(piece.equip.type); !icon.empty())
        setImage("imgType", icon);
    setText("lblSkillName", piece.getSkillName());
    setText("lblSkillDetail", piece.skill.description);
    setText("lblAtk", std::to_string(piece.userEquip.atk));

    // At level 20 of 20 the label reads "20 / 20" in the warning colour, with a dash for the
    // missing experience.
    const bool complete = piece.userEquip.level >= piece.getMaxLevel();
    setText("lblLevel", fmt::format("{} / {}", piece.userEquip.level, piece.getMaxLevel()));
    UtilScene::setTextColor(root(), "lblLevel", complete ? Colors::kWarning : kWhite);
    setText("lblNextExp", complete ? "ー" : fmt::format(" {}", piece.getNextExp()));
}

void ItemDetailView::setWearer(ItemThumbNode& thumb) {
    const Id catId = getModel()->equipCatId;
    // Without a wearer the thumb gets no cat icon and no press handling from here.
    if (catId <= 0) return;
    setImage("thumbCat", ThumbManager::getCatThumbPath(catId, ThumbnailCat::Plain));
    thumb.showCharIcon(catId);
    thumb.setBtnEnable(true);
    thumb.setBtnVisible(true);
    // The balloon shows only while the thumb is held, so the two callbacks have to stay a pair.
    thumb.pressingCallback = whileAlive([this] { setVisible("imgBallon", true); });
    thumb.pressingEndCallback = whileAlive([this] { setVisible("imgBallon", false); });
}

void ItemDetailNode::createModule() {
    getView()->actionCallback = [this] {
        // The pointer is cleared before the owner's callback runs, as that callback is free to
        // remove this panel.
        getView()->cleanTutorialCursol();
        detailCallback();
    };
}

void ItemDetailNode::loadView(const DataBase::ItemData& material) { show(ItemSummary::of(material)); }

void ItemDetailNode::loadView(const Atelier::EquipRecord& piece, EquipViewType viewType) {
    getModel()->setItemData(piece);
    getModel()->equipViewType = viewType;
    show(ItemSummary::of(piece));
}

void ItemDetailNode::loadView(const DataBase::FoodData& food, PeriodType period) {
    // The duration is part of the food's master data and has no place in the common summary, so it
    // is handed over separately.
    getModel()->duration = food.first.duration;
    show(ItemSummary::of(food), period);
}

void ItemDetailNode::loadView(const DataBase::PresentData& present, PeriodType period) {
    show(ItemSummary::of(present), period);
}

void ItemDetailNode::show(ItemSummary item, PeriodType period) {
    // The view chooses its layout by item.type and reads the period while building, so both are
    // stored before initView.
    getModel()->item = std::move(item);
    getModel()->periodType = period;
    getView()->initView();
}

}  // namespace Scenes
