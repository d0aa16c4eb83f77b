/*
 * Draws the item list from the model and asks the questions that lead to a sale, a feeding or a
 * purchase. setupView is the full redraw: tabs and bars first, then the grid, then the panel
 * beside it. Taps on thumbnails are handled here and touch only the grid, the model and the panel,
 * while other buttons leave through callbacks that the owner fills in. For a sale, the panel
 * writes count and price into the model before it calls out, and the later questions read them
 * back from there.
 */
#include "scenes/items/ItemListView.h"

#include "framework/Prelude.h"
#include "framework/base/Cursol.h"
#include "framework/popup/PopupThumbNode.h"
#include "framework/widgets/Lists.h"
#include "framework/widgets/Tabs.h"
#include "scenes/items/ItemDetailNode.h"
#include "scenes/items/PopupGetInfoNode.h"
#include "scenes/items/SaleNodes.h"
#include "scenes/shop/PopupShopNode.h"

namespace Scenes {
namespace {

using ItemType = ItemListModel::ItemType;
using Mode = ItemListModel::Mode;

// Names the nodes of one tab: the bar shown while it is open, the prefix of the numbered sub-tab
// buttons, and the text for an empty list.
struct Tab {
    const char* bar;
    /// Foods have two buttons in their bar, and no sub-tabs.
    const char* subTabs;
    const char* emptyText;
};

// Looked up by ItemType, so the rows must stay in the order of that enum.
constexpr Define::EnumTable<ItemType, Tab, 4> kTabs{{
    Tab{"materialTabNode", "btnMaterialTab", "所持している素材はありません"},
    {"equipTabNode", "btnEquipTab", "所持しているノラフクはありません"},
    {"foodTabNode", nullptr, "所持しているゴハンはありません"},
    {"presentTabNode", "btnPresentTab", "所持しているにゃんプレはありません"},
}};

constexpr const char* kFoodTab = "btnTab3";
constexpr const char* kCellCursol = "tutorialCellCursol";
constexpr const char* kReallySell = "本当に売却しますか？";
// Limits the chosen pieces, counted by serial id.
constexpr std::size_t kMostClothesInSale = 10;

}  // namespace

void ItemListView::initView() {
    Node* content = load("Scene/Atelier/ItemList/ItemListNode.csb");
    list_ = widget<ListView>("listItem");
    popup_ = PopupNode::createNode();
    popup_->addContent(content, PopupType::Large, true, "所持アイテム一覧");
    popup_->btnCloseCallback = whileAlive([this] { closeListCallback(); });
    // During the tutorial the player can't leave by the close button; the shop and cooking buttons
    // are disabled for the same time.
    popup_->setCloseButtonEnable(!isTutorial());
    owner()->addChild(popup_, 0, kPopupName);
    initBtn();
    initSort();
}

// Hands over the addresses of the callback members, not copies, so these members must stay in
// place as long as the buttons do.
void ItemListView::initBtn() {
    bind("btnChangeViewType", &changeViewTypeCallback);
    bind("btnFoodBuy", &foodBuyCallback);
    bind("btnFoodMake", &foodMakeCallback);
    setEnabled("btnFoodBuy", !isTutorial());
    setEnabled("btnFoodMake", !isTutorial());
    bindTabs(root(), "btnTab", &tabCallback, {.bounce = false});
    // The food tab has a null prefix and is skipped.
    for (const Tab& tab : kTabs) {
        if (tab.subTabs) bindTabs(root(), tab.subTabs, &subTabCallback);
    }
}

void ItemListView::initSort() {
    sort_ = SortItemNode::createNode();
    sort_->setName("SortItem");
    sort_->selectedCallback = whileAlive([this] {
        const int order = sort_->getSelectedSortType();
        // Reloads only on a real change. With sortType 2, picking 2 again does nothing, while
        // picking 3 stores 3 and rebuilds the list from its first row.
        if (std::exchange(getModel()->sortType, order) != order) reloadFromTop();
    });
    UtilScene::addChildNode(root(), "nodeSortItem", sort_);
    setVisible("nodeSortItem", !isTutorial());
    changeSort();
}

// Does nothing until initSort has created the selector. The load has to precede the read, so that
// the model receives an order belonging to the open tab.
void ItemListView::changeSort() {
    if (!sort_) return;
    sort_->load(getModel()->getSortKind());
    getModel()->sortType = sort_->getSelectedSortType();
    sort_->closeSortItem();
}

// The order of rows or their number may have changed, so the old index could point at another item
// or past the end.
void ItemListView::reloadFromTop() {
    getModel()->selectedIndex = 0;
    reloadCallback();
}

// Moves the food tab to the first tab's position and hides the other numbered tabs. The flag has
// to be set before setSubTab, which reads it.
void ItemListView::setUseFoodOnly() {
    foodOnly_ = true;
    setVisible("Image_1", false);
    UtilScene::setPositionNodeAtoB(root(), kFoodTab, "btnTab1");
    forEachNumbered(root(), "btnTab", [](Node* tab, int) { tab->setVisible(tab->getName() == kFoodTab); });
    setSubTab();
}

void ItemListView::setupView() {
    setTab();
    setSubTab();
    setupModeInfo();
    createItemListView();
    createItemDetailView();
}

void ItemListView::setTab() {
    selectTab(root(), "btnTab", getModel()->itemType);
    // Foods can't be sold from this list, so their tab disappears in Sale mode; setupModeInfo
    // likewise hides the mode button while foods are open.
    setVisible(kFoodTab, getModel()->mode == Mode::Browse);
}

void ItemListView::setSubTab() {
    const Tab& open = kTabs[getModel()->itemType];
    const bool leadsToFeeding = foodOnly_ && isTutorial();
    // Compares addresses within kTabs, so just the open tab's bar stays visible. In the tutorial's
    // food-only layout even that one is hidden, which takes the shop and cooking buttons away.
    for (const Tab& tab : kTabs) setVisible(tab.bar, &tab == &open && !leadsToFeeding);
    if (open.subTabs) selectTab(root(), open.subTabs, getModel()->subTab);
}

// The title names the present mode, but the button names the one it switches to: while selling it
// reads "一覧", otherwise "売却".
void ItemListView::setupModeInfo() {
    const bool selling = getModel()->mode == Mode::Sale;
    popup_->setTitle(selling ? "持ち物売却" : "持ち物");
    UtilScene::setBMTitleButton(root(), "btnChangeViewType", selling ? "一覧" : "売却", "lbl");
    setVisible("btnChangeViewType", getModel()->itemType != ItemType::Food);
}

void ItemListView::createItemListView() {
    const int count = getModel()->getListSize();
    setVisible("lblNoItem", count == 0);
    setText("lblNoItem", kTabs[getModel()->itemType].emptyText);
    fillThumbGrid(list_, count, {}, whileAlive([this](ItemThumbNode* thumb, int index) { setupThumb(*thumb, index); }));

    // An empty list has no first thumbnail to point at, hence the check.
    if (ItemThumbNode* first = gridThumb(list_, 0); first && isTutorial())
        pointAt(first, kCellCursol, CursolType::Left, {0.5f, 0});
}

void ItemListView::setupThumb(ItemThumbNode& thumb, int index) {
    const ItemListModel& model = *getModel();
    if (model.itemType == ItemType::Equip) {
        setupEquipThumb(thumb, model.getEquipData(index));
    } else {
        const ItemSummary item = model.getItem(index);
        thumb.showThumbnail(item.getThumbType(), item.id, ThumbSize::Medium, true);
        thumb.showUnderText("×" + countText(item.count));
    }
    // The selected row's button is disabled, as tapping it again would change nothing. When
    // clothes are being chosen for sale it stays enabled, because a second tap takes the piece
    // back out.
    if (!model.isChoosingClothes()) thumb.setBtnEnable(index != model.selectedIndex);
    thumb.tapCallback = whileAlive([this, index] {
        setSelectedThumbView(index);
        createItemDetailView();
    });
}

void ItemListView::setupEquipThumb(ItemThumbNode& thumb, const Atelier::EquipRecord& piece) const {
    using Define::Sort::SortTypeEquip;
    thumb.showEquipThumbnail(piece.tEquip.serial_id, ThumbSize::Medium, true);
    // Attack is written under the picture only while the list is sorted by it.
    if (SortTypeEquip{getModel()->sortType} == SortTypeEquip::Attack) {
        thumb.showUnderText(std::to_string(piece.tEquip.atk));
    }
    if (!getModel()->isChoosingClothes()) return;
    // Favourites and pieces with a catId above 0 are reduced to pictures while choosing for sale.
    if (piece.tEquip.favorite == 1 || piece.catId > 0) thumb.setPictureOnly();
    // Restores the mark from the model, since a redraw sets the thumbnails up anew and they don't
    // remember the choice.
    if (getModel()->isSaleSerialId(piece.tEquip.serial_id)) thumb.selectThumb();
}

// Choosing clothes for sale toggles a mark and leaves selectedIndex alone. Otherwise the selection
// moves, and the tutorial's pointer goes away with the first tap.
void ItemListView::setSelectedThumbView(int index) {
    ItemThumbNode* tapped = gridThumb(list_, index);
    if (getModel()->isChoosingClothes())
        return toggleForSale(*tapped, getModel()->getEquipData(index).tEquip.serial_id);

    if (Node* cursol = probe(list_, kCellCursol)) cursol->removeFromParent();
    // Needs the old selectedIndex, so it must run before the new one is stored. The former
    // thumbnail may be absent.
    if (ItemThumbNode* before = gridThumb(list_, getModel()->selectedIndex)) before->setBtnEnable(true);
    tapped->setBtnEnable(false);
    getModel()->selectedIndex = index;
}

// Keeps mark and model list in step. With nine chosen, a tenth is accepted; with ten, a further
// one only brings up the message, though removing still works.
void ItemListView::toggleForSale(ItemThumbNode& thumb, Id serialId) {
    if (thumb.isSelectThumb()) {
        thumb.normalThumb();
        getModel()->removeSaleSerialId(serialId);
    } else if (getModel()->getSaleSerialIdList().size() < kMostClothesInSale) {
        thumb.selectThumb();
        getModel()->pushSaleSerialId(serialId);
    } else {
        UtilScene::getInstance()->showMessagePopup("", "一度に売却できるノラフクは、\n10種類までです。");
    }
}

void ItemListView::createItemDetailView() {
    Node* area = widget("nodeDetail");
    if (!area) return;
    area->removeAllChildren();
    // Without rows the panel area stays empty, rather than showing a default record.
    if (getModel()->getListSize() == 0) return;
    getModel()->mode == Mode::Browse ? dispItemDetail(*area) : dispSaleView(*area);
}

void ItemListView::dispItemDetail(Node& area) {
    const ItemListModel& model = *getModel();
    const int row = model.selectedIndex;
    ItemDetailNode* panel = ItemDetailNode::createNode();
    switch (model.itemType) {
        case ItemType::Material: panel->loadView(model.getMaterialData(row)); break;
        case ItemType::Equip: panel->loadView(model.getEquipData(row), ItemDetailNode::EquipViewType::Detail); break;
        case ItemType::Food: panel->loadView(model.getFoodData(row), model.getPeriodType()); break;
        case ItemType::Present: panel->loadView(model.getPresentData(row), model.getPeriodType()); break;
    }
    panel->detailCallback = detailCallback;
    area.addChild(panel, 0, "itemDetail");
}

// Both panels store count and price before calling out, because the callback may open a question
// at once and confirmSale reads the price from the model.
void ItemListView::dispSaleView(Node& area) {
    if (getModel()->isChoosingClothes()) {
        SaleEquipNode* panel = SaleEquipNode::createNode();
        panel->setEquipDataList(getModel()->getSaleSerialIdList());
        panel->saleCallback = [this](std::int64_t price) {
            getModel()->saleFreeCoin = price;
            // Counts the pieces that the model finds for the chosen serial ids, not the ids
            // themselves.
            getModel()->saleItemCount = static_cast<int>(getModel()->createSelectedEquipList().size());
            equipSaleCallback();
        };
        area.addChild(panel);
    } else {
        SaleNode* panel = SaleNode::createNode();
        panel->loadView(getModel()->getSelectedItem());
        panel->saleCallback = [this](int count, std::int64_t coin) {
            getModel()->saleItemCount = count;
            getModel()->saleFreeCoin = coin;
            saleCallback();
        };
        area.addChild(panel, 0, "saleItemNode");
    }
}

// Shows the purse before and after the sale: with 1000 coins and a gain of 250 it reads 1000 ⇨
// 1250. The sum is only for display. The closure copies `sell`, since the reference may not
// outlive this call.
void ItemListView::confirmSale(const std::string& goods, const Callback<>& sell) {
    const std::int64_t gain = getModel()->saleFreeCoin;
    const std::int64_t purse = UserData::getInstance()->getFreeCoin();
    PopupNode* popup =
        PopupNode::createQuestion("", fmt::format("{}を\n{}\nで売却します。よろしいですか？\n\n所持 {} ⇨ {}", goods,
                                                  freeCoinText(gain), freeCoinText(purse), freeCoinText(purse + gain)));
    popup->btnRightCallback = whileAlive([sell, popup] {
        sell();
        popup->closePopup();
    });
    owner()->addChild(popup);
}

void ItemListView::showSaleConfirmPopup() {
    confirmSale(fmt::format("{}×{} ", getModel()->getSelectedItem().name, countText(getModel()->saleItemCount)),
                sellItemCallback);
}

void ItemListView::showSaleEquipConfirmPopup() { confirmSale("ノラフク", sellEquipsCallback); }

// An extra question for rare goods. Agreeing doesn't sell yet, but leads on to the ordinary
// confirmation.
void ItemListView::showSaleItemConfirmPopup() {
    const ItemSummary item = getModel()->getSelectedItem();
    auto* warning = PopupMaterialConfirmNode::createNode();
    warning->setName("PopupMaterialConfirmNode");
    // Materials and presents have separate ids, so the type decides which loader interprets the
    // id.
    if (item.type == ItemType::Present) {
        warning->loadPresent({item.id}, "希少性の高いにゃんプレ", kReallySell);
    } else {
        warning->load({item.id}, "希少性の高い素材", kReallySell);
    }
    warning->confirmCallback = whileAlive([this] { showSaleConfirmPopup(); });
    addToScene(warning, ZOrder::kMenuPopup);
}

// Lists only the valuable pieces, yet agreeing leads to the question about the whole selection.
void ItemListView::showSaleEquipWarningPopup(const ValuableClothes& valuable) {
    auto* warning = PopupEquipConfirmNode::createNode();
    warning->load(valuable.serialIds, valuable.emphasis, kReallySell);
    warning->confirmCallback = [this] { showSaleEquipConfirmPopup(); };
    owner()->addChild(warning);
}

void ItemListView::showSaleCompletePopup() {
    PopupNode* popup =
        PopupNode::createNotice("", "売却しました。\n\n所持 " + freeCoinText(UserData::getInstance()->getFreeCoin()));
    // The grid still shows the sold goods behind the notice, and is rebuilt only once that closes.
    popup->closedCallback = whileAlive([this] { reloadFromTop(); });
    owner()->addChild(popup);
}

void ItemListView::showGetItemPopup() {
    auto* popup = PopupGetInfoNode::createNode();
    popup->load(getModel()->getSelectedItem().id);
    owner()->addChild(popup);
}

void ItemListView::showConfirmFoodPopup() {
    const ItemSummary food = getModel()->getSelectedItem();
    auto* popup = PopupThumbTwoBtnNode::createNode();
    popup->showEmphasis(ThumbType::Food, {{"name", food.name}, {"item_id", std::to_string(food.id)}},
                        Define::Home::COMFIRM_PUT, Sound::SE_NONE);
    popup->showShine3Effect();
    popup->onDecided = feedCallback;
    owner()->addChild(popup);
}

void ItemListView::showShopPopup() {
    auto* shop = PopupShopNode::createWith(PopupShopNode::DispType::All);
    // Foods bought in the shop appear in the list through this reload.
    shop->closeCallback = reloadCallback;
    owner()->addChild(shop);
}

}  // namespace Scenes
