/*
 * Draws the shop from the model and turns taps into callbacks, which the owner has to set. A
 * change of tab rebuilds the list and selects its first row; that selection resets the count and
 * fills the pane for the tab. The OK button runs the tab's confirm callback, and a yes to the
 * question runs its commit callback. One index serves the list, cells_ and the model's goods, so
 * the three must keep the same order.
 */
#include "scenes/shop/PopupShopView.h"

#include <fmt/printf.h>

#include "framework/Prelude.h"
#include "framework/bars/HeaderLayer.h"
#include "framework/widgets/ItemThumbNode.h"
#include "scenes/shop/ShopCellNode.h"

namespace Scenes {
namespace {

namespace Words = Define::Shop;
using DispType = PopupShopModel::DispType;
using Currency = ShopPrice::Currency;

constexpr const char* kCobanFile = "Scene/Common/Header/CobanNode.csb";
// Sets the row height: a list 560 high gets rows of 200, so the third row is cut off and shows
// that the list goes on.
constexpr float kGoodsInView = 2.8f;

// Ties each button to its tab. Binding, showing and enabling all loop over this table, so they
// stay in step.
constexpr std::pair<const char*, DispType> kTabs[] = {
    {"btnFood", DispType::Food}, {"btnJarashi", DispType::Jarashi}, {"btnKoban", DispType::Koban}};

std::int64_t balanceOf(Currency currency) {
    const UserData* user = UserData::getInstance();
    // Anything but paid coins reads the free coins, so callers must deal with yen first.
    return currency == Currency::TollCoin ? user->getTollCoin() : user->getFreeCoin();
}

/// "所持 120K ⇨ 90K"; nothing for yen.
std::string changeLine(Currency currency, std::int64_t change) {
    // The change is signed: a cost of 30 comes in as -30 and turns 120 into 90, while a gain comes
    // in positive.
    if (currency == Currency::Yen) return "";
    const std::int64_t balance = balanceOf(currency);
    return fmt::sprintf(Words::CHNAGE_NUM, ShopPrice{currency, balance}.text(),
                        ShopPrice{currency, balance + change}.text());
}

/// "所持 90K"; nothing for yen.
std::string balanceLine(Currency currency) {
    if (currency == Currency::Yen) return "";
    return fmt::sprintf(Words::AFTER_COIN, ShopPrice{currency, balanceOf(currency)}.text());
}

}  // namespace

void PopupShopView::initView() {
    PopupNode* popup = PopupNode::createNode();
    popup->addContent(load("Scene/Shop/PopupShopNode.csb"), PopupType::Large, true, Words::SHOP_TITLE);
    // Closes the owner, and with it the whole shop, rather than just this inner popup.
    popup->btnCloseCallback = [shop = static_cast<BaseNode*>(owner())] { shop->closePopup(); };
    owner()->addChild(popup, 0, kPopupName);
    initBtn();
    UtilScene::playAnimationFrame(widget("CoinNode"), kCobanFile, 0, true);
    UtilScene::playAnimationFrame(widget("JarashiNode"), "Scene/Common/Header/JarashiNode.csb", 0, true);
}

void PopupShopView::initBtn() {
    bind("btnBack", &homeCallback);
    bind("btnCoin", &offerwallCallback);
    bind("btnOk", [this] { confirmSelected(); });
    for (const auto& [name, tab] : kTabs) bind(name, {&tabCallback, tab}, {.bounce = false});
    bindStepper("btnPlus", &PopupShopModel::increaseBuyNum);
    bindStepper("btnMinus", &PopupShopModel::decreaseBuyNum);
    if (auto* list = widget<ListView>("listView")) {
        list->onItemSelected([this](int index) {
            Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
            // A tap on the row already selected does nothing; selecting it again would put the
            // count back to 1.
            if (index != getModel()->getSelectedIndex()) setSelectedCell(index);
        });
    }
}

// These take no pause after a tap, so that the count can be tapped up quickly.
void PopupShopView::bindStepper(std::string_view name, void (PopupShopModel::*step)()) {
    auto* button = widget<Button>(name);
    if (!button) return;
    button->addTouchEventListener([this, step](Widget*, TouchEventType type) {
        // Acts on the end of a touch alone, so that one tap is one step and not one for each
        // phase.
        if (type != TouchEventType::Ended) return;
        Sound::SoundManager::getInstance()->playSE(Sound::SE_TAP);
        (getModel()->*step)();
        // The new count changes the total, and may also switch the OK button on or off.
        updatePrice();
    });
}

void PopupShopView::confirmSelected() const {
    const DispType tab = getModel()->getDispType();
    (tab == DispType::Food      ? confirmFoodCallback
     : tab == DispType::Jarashi ? confirmJarashiCallback
                                : confirmKobanCallback)();
}

void PopupShopView::showItems(DispType offered) {
    for (const auto& [name, tab] : kTabs) {
        setVisible(name, offered == tab || offered == DispType::All);
        // A tab offered alone takes the place of btnFood, which may be hidden. With All, no tab
        // matches here and the buttons stay where they are.
        if (offered == tab) UtilScene::setPositionNodeAtoB(root(), name, "btnFood");
    }
    updateView();
}

void PopupShopView::updateView() {
    // The button of the tab on show is disabled, so a tap can't rebuild the same list and lose the
    // selection.
    for (const auto& [name, tab] : kTabs) setEnabled(name, tab != getModel()->getDispType());
    updateListView();
    setupDispCoin();
}

void PopupShopView::updateListView() {
    auto* list = widget<ListView>("listView");
    if (!list) return;
    list->removeAllItems();
    // The pointers must go together with the rows that the list has just dropped, or they would
    // dangle.
    cells_.clear();

    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kGoodsInView};
    for (const DataBase::ShopData& goods : getModel()->getGoodsList()) {
        ShopCellNode* cell = ShopCellNode::createNode();
        // The item count before the push is the index that this row will get: 0 for the first, 1
        // for the second.
        cell->getView()->showGoods(goods, list->getItemCount());
        auto* row = create<Layout>(rowSize);
        row->setTouchEnabled(true);
        row->addChild(cell, 0, fmt::format("cell{}", list->getItemCount()));
        list->pushBackCustomItem(row);
        cells_.push_back(cell->getView());
    }
    list->jumpToTop();

    setVisible("nodeDetail", !cells_.empty());
    // Must come before setSelectedCell(), which on the food tab reaches updatePrice() and may turn
    // the button off again. With an empty list nothing is selected, and the disabled button keeps
    // the confirm step from asking for goods that aren't there.
    setEnabled("btnOk", !cells_.empty());
    if (!cells_.empty()) setSelectedCell(0);
}

void PopupShopView::setSelectedCell(int index) {
    // The model comes first, because the panes below read the goods and the fresh count of 1 from
    // it. An index outside the list makes at() throw.
    getModel()->setSelectedIndex(index);
    for (ShopCellView* cell : cells_) cell->setSelected(cell == cells_.at(index));
    switch (getModel()->getDispType()) {
        case DispType::Jarashi: return updateJarashiDetail();
        case DispType::Koban: return updateKobanDetail();
        default: return updateFoodDetail();
    }
}

void PopupShopView::showPane(std::string_view name) {
    for (const char* pane : {"nodeDetailFood", "nodeDetailJarashi", "nodeDetailKoban"}) setVisible(pane, name == pane);
}

void PopupShopView::updateFoodDetail() {
    const DataBase::MFood food = getModel()->getSelectedFoodData().first;
    showPane("nodeDetailFood");
    if (Node* holder = widget("nodeItemFood")) {
        // Without this, the pictures of earlier choices would pile up in the holder.
        holder->removeAllChildren();
        holder->addChild(ItemThumbNode::createPicture(ThumbType::Food, food.food_id, ThumbSize::Large), 0,
                         "itemThumbFoodNode1");
    }
    // Whole division drops the rest: a duration of 150 is shown as 2.
    setText("txtTime", fmt::sprintf(Words::TIME, food.duration / 60));
    setText("txtItemNameFood", food.name);
    setText("txtItemDetailFood", food.description);
    updatePrice();
}

// Redraws what depends on the count or the balance. It runs on selection, on each step of the
// count and after a purchase.
void PopupShopView::updatePrice() {
    const ShopPrice price = getModel()->getPrice();
    setText("txtNumFood", std::to_string(getModel()->getBuyNum()));
    setText("txtItemCostFood", price.text());
    setPaymentImage(widget("nodeItemFood2"), price, "PaymentImage");
    setEnabled("btnOk", getModel()->canOrderFood());
}

void PopupShopView::updateJarashiDetail() {
    // Fills in the price text first, since its width decides where the icon goes.
    showCoinGoods(
        {"nodeDetailJarashi", "nodeItemJarashi", "txtItemNameJarashi", "txtItemDetailJarashi", "txtItemCostJarashi"});
    Node* icon = widget("nodeItemJarashi2");
    setPaymentImage(icon, getModel()->getPrice(), "PaymentImage");
    // The icon stands just before the price, however long that is.
    auto* cost = widget("txtItemCostJarashi");
    if (!icon || !cost || !icon->isVisible()) return;
    // Works for a price anchored at its right edge and an icon anchored at its centre. With the
    // price at 300 and 80 wide, an icon 40 wide is centred at 200 and ends at 220, where the text
    // begins.
    icon->setPositionX(cost->getPositionX() - cost->getContentSize().width - icon->getContentSize().width * 0.5f);
}

void PopupShopView::updateKobanDetail() {
    showCoinGoods({"nodeDetailKoban", "nodeItemKoban", "txtItemNameKoban", "txtItemDetailKoban", "txtItemCostKoban"});
    UtilScene::playAnimationFrame(widget("BallonBadge"), "Scene/Shop/BallonBadgeNode.csb", 0, true);
    UtilScene::playAnimationFrame(widget("cobanNode"), kCobanFile, 0, true);
}

// Fills the parts that both coin panes share; the caller adds its own icon or animations
// afterwards.
void PopupShopView::showCoinGoods(const CoinPane& pane) {
    const DataBase::MShop& entry = getModel()->getSelectedGoodsData().first;
    showPane(pane.pane);
    setGoodsImage(widget(pane.picture), entry.goods_id, kLargeGoodsImage);
    setText(pane.name, entry.name);
    setText(pane.detail, entry.description);
    setText(pane.cost, getModel()->getPrice().text());
}

void PopupShopView::updateFoodCell() {
    // Touches only the selected row, so the list keeps its scroll position and the player's count
    // isn't reset.
    cells_.at(getModel()->getSelectedIndex())->showOwned(getModel()->getSelectedGoodsData().second.object_id);
}

void PopupShopView::setupDispCoin() {
    setText("money", UserData::getInstance()->getDispTollCoin());
    setText("coin", UserData::getInstance()->getDispFreeCoin());
}

void PopupShopView::updateCoin() {
    setupDispCoin();
    // The header shows coins as well, so it is refreshed along with the shop's own figures.
    HeaderManager::updateHeader();
}

// The cost is passed as a negative change. For a price in yen that part is empty and only the
// question remains.
std::string PopupShopView::question() const {
    const ShopPrice price = getModel()->getPrice();
    return fmt::sprintf(Words::BUY, getModel()->getSelectedGoodsData().first.name, getModel()->getBuyNum(),
                        price.text()) +
           changeLine(price.currency, -price.amount);
}

// True means that the offer of coins has taken over and the caller must ask nothing more. A price
// of 500 against a balance of 300 makes the offer; against exactly 500 it returns false. Free
// coins aren't checked here; on the food tab canOrderFood() has already disabled the button.
bool PopupShopView::offerCoinsIfShort() {
    const ShopPrice price = getModel()->getPrice();
    if (price.currency != Currency::TollCoin || price.amount <= balanceOf(price.currency)) return false;
    // Goes through tabCallback, so that the model changes tab before the view is redrawn from it.
    ask(Words::COIN, false, [this] { tabCallback(DispType::Koban); });
    return true;
}

void PopupShopView::showPoupConfirmFood() {
    if (!offerCoinsIfShort()) ask(question(), true, commitFoodCallback);
}

void PopupShopView::showPoupConfirmJarashi() {
    if (offerCoinsIfShort()) return;
    const std::int64_t gained = getModel()->getSelectedGoodsData().second.object_num * getModel()->getBuyNum();
    // The text can carry two changes, the price that is taken and the free coins that are gained.
    // An object_num of 500 at a count of 2 adds 1000.
    ask(question() + changeLine(Currency::FreeCoin, gained), true, commitJarashiCallback);
}

// Paid coins are bought with money, whatever else the entry names.
void PopupShopView::showPoupConfirmKoban() {
    const auto& [entry, goods] = getModel()->getSelectedGoodsData();
    const std::int64_t gained = goods.object_num * getModel()->getBuyNum();
    ask(fmt::sprintf(Words::BUY, entry.name, getModel()->getBuyNum(),
                     ShopPrice{Currency::Yen, entry.money_android}.text()) +
            changeLine(Currency::TollCoin, gained),
        true, commitKobanCallback);
}

void PopupShopView::showShopWarnigAge() {
    // The warning doesn't bar the purchase: OK leads on to the question that an older player gets
    // at once.
    warn("Scene/Shop/ShopWarnigAgeNode.csb", [this] { showPoupConfirmKoban(); });
}

void PopupShopView::showShopWarnigCost() { warn("Scene/Shop/ShopWarnigCostNode.csb", nullptr); }

// The balances are read as they stand now, so the user data must be up to date before this runs.
// Food shows the currency it was paid in, Koban the paid coins, and Jarashi both kinds.
void PopupShopView::showBuyCompletePopup() {
    const DispType tab = getModel()->getDispType();
    std::string text = fmt::format("{}を\n購入しました。\n\n", getModel()->getSelectedGoodsData().first.name);
    text += balanceLine(tab == DispType::Food ? getModel()->getPrice().currency : Currency::TollCoin);
    if (tab == DispType::Jarashi) text += balanceLine(Currency::FreeCoin);
    owner()->addChild(PopupNode::createNotice("", text));
}

// Shared by every question of the shop; onYes is kept in the button's callback and runs only if
// the player agrees.
void PopupShopView::ask(const std::string& text, bool showClose, Callback<> onYes) {
    PopupNode* popup = PopupNode::createNode();
    popup->addTextContentWithTwoBtn("", PopupType::Middle, showClose, "", text, "はい", "いいえ");
    popup->btnRightCallback = [popup, onYes] {
        // Closes the question first, since onYes may change the tab or start a purchase.
        popup->closePopup();
        onYes();
    };
    owner()->addChild(popup);
}

void PopupShopView::warn(const char* file, Callback<> onOk) {
    PopupNode* popup = PopupNode::createNode();
    popup->addContentWithOneBtn(UtilScene::loadCSB(file), PopupType::Middle, false, "", "OK");
    popup->btnCenterCallback = [popup, onOk] {
        popup->closePopup();
        onOk();
    };
    owner()->addChild(popup);
}

}  // namespace Scenes
