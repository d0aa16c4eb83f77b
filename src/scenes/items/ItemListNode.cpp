/*
 * Turns the taps that the item list's view reports into model changes, fresh rows, questions or
 * server requests. Tab, mode and selection live in the model, which the view reads while drawing,
 * so the handlers write the model first and redraw afterwards. A sale takes two steps: one handler
 * picks the warning or the plain question, and the player's answer returns through another
 * callback that sends the request. When that completes, the header is refreshed and a notice
 * appears.
 */
#include "scenes/items/ItemListNode.h"

#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "net/EquipFavoriteApi.h"
#include "net/SaleApi.h"
#include "scenes/atelier/AtelierScene.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {

using Atelier::AtelierTool;
using Mode = ItemListModel::Mode;

void ItemListNode::createModule() {
    initModule();
    popupName = ItemListView::kPopupName;

    ItemListView* view = getView();
    view->closeListCallback = [this] { closeThen(listClosedCallback); };
    view->changeViewTypeCallback = [this] { changeViewType(); };
    view->reloadCallback = [this] { reloadData(); };
    view->tabCallback = [this](ItemType type) { changeTab(type); };
    view->subTabCallback = [this](int index) { changeSubTab(index); };
    view->foodBuyCallback = [view] { view->showShopPopup(); };
    view->foodMakeCallback = [this] { pressedFoodMake(); };
    view->detailCallback = [this] { pressedDetail(); };
    view->saleCallback = [this] { pressedSale(); };
    view->equipSaleCallback = [this] { pressedEquipSale(); };
    view->sellItemCallback = [this] { sellSelectedItem(); };
    view->sellEquipsCallback = [this] { sendEquipSaleApi(); };
    view->feedCallback = [this] { getModel()->gardenFood(); };
    // The food's master record is read from the selected row and handed over before the popup
    // starts to close.
    getModel()->gardenFoodCallback = [this] {
        useFoodCallback(getModel()->getFoodData(getModel()->selectedIndex).first);
        closeThen(listClosedCallback);
    };
    reloadData();

    TutorialManager::enterNode(this);
    TutorialManager::advance();
}

// Browse has to be set first, because the view hides the food tab in Sale mode. setUseFoodOnly
// then redoes the sub-tab bar itself, as changeTab drew it before the restriction was known.
void ItemListNode::setUseFoodLayout() {
    getModel()->mode = Mode::Browse;
    changeTab(ItemType::Food);
    getView()->setUseFoodOnly();
}

void ItemListNode::reloadData() {
    getModel()->createDataList();
    getView()->setupView();
}

// Rows are kept, since only their presentation changes. Entering Sale drops the clothes chosen on
// an earlier visit.
void ItemListNode::changeViewType() {
    ItemListModel& model = *getModel();
    model.mode = model.mode == Mode::Browse ? Mode::Sale : Mode::Browse;
    if (model.mode == Mode::Sale) model.clearSaleSerialIdList();
    getView()->setupView();
}

void ItemListNode::changeTab(ItemType type) {
    getModel()->itemType = type;
    changeSubTab(0);
}

// changeSort must run before the reload: it replaces the model's sortType, which still belongs to
// the tab just left.
void ItemListNode::changeSubTab(int index) {
    getModel()->subTab = index;
    getModel()->selectedIndex = 0;
    getView()->changeSort();
    reloadData();
}

void ItemListNode::closeThen(Callback<> closed) {
    closeCallback = std::move(closed);
    closePopup();
}

void ItemListNode::pressedDetail() {
    switch (getModel()->itemType) {
        case ItemType::Material: return getView()->showGetItemPopup();
        case ItemType::Equip: return sendFavoriteApi();
        case ItemType::Food: return getView()->showConfirmFoodPopup();
        case ItemType::Present: return;
    }
}

void ItemListNode::pressedFoodMake() {
    if (UtilScene::getInstance()->getNowSceneId() != SceneId::HOME) return closeThen(foodRecipeCallback);
    AtelierScene::goTo(AtelierScene::ViewType::Food);
}

// Asks for the opposite of the present state: favorite 1 sends false, 0 sends true. The rows are
// reloaded only on completion.
void ItemListNode::sendFavoriteApi() {
    const DataBase::TEquip piece = getModel()->getEquipData(getModel()->selectedIndex).tEquip;
    auto* api = Network::EquipFavoriteApi::getInstance();
    api->whenCompleted(this, [this] { reloadData(); });
    api->sendApi(piece.serial_id, piece.favorite != 1);
}

// The panel has already stored count and price in the model, so both questions can read them
// there.
void ItemListNode::pressedSale() {
    const bool rare = AtelierTool::isHighRarity(getModel()->getSelectedItem().rarity);
    rare ? getView()->showSaleItemConfirmPopup() : getView()->showSaleConfirmPopup();
}

void ItemListNode::pressedEquipSale() {
    const ValuableClothes valuable = ValuableClothes::among(getModel()->createSelectedEquipList());
    if (valuable.serialIds.empty()) return getView()->showSaleEquipConfirmPopup();
    getView()->showSaleEquipWarningPopup(valuable);
}

void ItemListNode::sellSelectedItem() {
    const ItemSummary item = getModel()->getSelectedItem();
    const int count = getModel()->saleItemCount;
    item.type == ItemType::Present ? sendPresentSaleApi(item.id, count) : sendMaterialSaleApi(item.id, count);
}

void ItemListNode::sendMaterialSaleApi(Id itemId, int count) {
    sendSale(SaleType::Item, {Value(ValueMap{{"item_id", std::to_string(itemId)}, {"item_num", count}})});
}

void ItemListNode::sendPresentSaleApi(Id presentId, int count) {
    sendSale(SaleType::Present, {Value(ValueMap{{"present_id", std::to_string(presentId)}, {"present_num", count}})});
}

// Clothes go out as a plain list of serial ids without counts, unlike the id and number maps of
// the other kinds.
void ItemListNode::sendEquipSaleApi() {
    ValueVector serialIds;
    for (const Id serialId : getModel()->getSaleSerialIdList()) serialIds.emplace_back(std::to_string(serialId));
    sendSale(SaleType::Equip, serialIds);
}

// Sold serial ids are cleared here, or they would still count towards the next selection.
void ItemListNode::sendSale(SaleType type, const ValueVector& goods) {
    auto* api = Network::SaleApi::getInstance();
    api->whenCompleted(this, [this, type] {
        HeaderManager::updateHeader();
        if (type == SaleType::Equip) getModel()->clearSaleSerialIdList();
        getView()->showSaleCompletePopup();
    });
    api->sendApi(type, goods);
}

}  // namespace Scenes
