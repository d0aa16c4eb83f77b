/*
 * Fills the two sale panels and hands a confirmed sale on through saleCallback; nothing is
 * deducted here. In the panel for one kind of item, the buttons and the slider all end in
 * changeItemCount, which stores the count in the model and redraws the view from it. The panel for
 * clothes takes serial ids, prices them together and shows them in numbered slots. Both turn down
 * a sale that would lift the purse over the same coin limit.
 */
#include "scenes/items/SaleNodes.h"

#include "framework/Prelude.h"
#include "framework/popup/PopupInfoNodes.h"
#include "framework/widgets/ItemThumbNode.h"

namespace Scenes {
namespace {

constexpr std::int64_t kFreeCoinLimit = 9'999'999;
constexpr const char* kOverLimit = "売却後のじゃらしが所持数の上限を超えるため、\n売却できません。";

ItemThumbNode* createChosenThumb(const DataBase::EquipData& piece) {
    ItemThumbNode* thumb = ItemThumbNode::createNode();
    thumb->showThumbnail(ThumbType::Equip, piece.first.equip_id, ThumbSize::Small, true);
    // The serial id is copied into the callback, so a tap does not depend on the list entry, which
    // the next choice replaces.
    thumb->tapCallback = [serialId = piece.second.serial_id] { showUserEquipInfo(serialId); };
    return thumb;
}

}  // namespace

// Landing exactly on the limit is allowed: with 9,999,000 coins in the purse a gain of 999 passes
// and 1,000 is refused.
bool canHoldFreeCoin(std::int64_t gain) { return UserData::getInstance()->getFreeCoin() + gain <= kFreeCoinLimit; }

void SaleView::initView() {
    const ItemSummary& item = getModel()->item;
    loadIntoOwner("Scene/Atelier/ItemList/SaleNode.csb");
    setText("lblName", item.name);
    setText("lblHaveNum", countText(item.count));
    UtilScene::addChildNode(root(), "nodeItem",
                            ItemThumbNode::createPicture(item.getThumbType(), item.id, ThumbSize::Large));
    if (auto* slider = widget<Slider>("Slider")) {
        slider->addEventListener(whileAlive([this](int percent) { sliderCallback(percent); }));
        slider->setEnabled(item.count > 0);
    }
    bind("btnCommit", &commitCallback);
    bindStep("btnAdd", addCallback);
    bindStep("btnDown", downCallback);
    updateView();
}

// Without the usual pause after a tap, so that the player can count up quickly.
void SaleView::bindStep(std::string_view name, const Callback<>& step) {
    auto* button = widget<Button>(name);
    if (!button) return;
    // The step is captured by reference, so it must be a member that lives as long as the button,
    // not a temporary. Only a touch that ends as Ended counts.
    button->addTouchEventListener(whileAlive([&step](Widget* sender, TouchEventType type) {
        if (type == TouchEventType::Began) ButtonTouchHandler::bounce(sender);
        if (type == TouchEventType::Ended) step();
    }));
}

void SaleView::updateView() {
    const int count = getModel()->saleItemCount;
    const int owned = getModel()->item.count;
    setText("lblCount", std::to_string(count));
    setText("lblSaleCoin", freeCoinText(getModel()->getSaleCoin()));
    setEnabled("btnAdd", count < owned);
    setEnabled("btnDown", count > 0);
    setEnabled("btnCommit", count > 0);
    // Owning none would divide by zero. The percent is cut to a whole number: 3 of 7 puts the
    // slider at 42.
    if (auto* slider = widget<Slider>("Slider"); slider && owned > 0) slider->setPercent(count * 100 / owned);
}

void SaleView::showUpperError() { notice(kOverLimit); }

void SaleNode::createModule() {
    SaleView* view = getView();
    view->addCallback = [this] { changeItemCountUp(); };
    view->downCallback = [this] { changeItemCountDown(); };
    view->sliderCallback = [this](int percent) { changeSlider(percent); };
    view->commitCallback = [this] { commit(); };
}

void SaleNode::loadView(ItemSummary item) {
    // initView reads the item from the model, so it has to be stored first.
    getModel()->item = std::move(item);
    getView()->initView();
}

// A count outside 0 to the owned number is ignored. A slider move that gives the same count makes
// no sound, but the redraw still sets the slider to that count's own percent.
void SaleNode::changeItemCount(int count) {
    if (count < 0 || count > getModel()->item.count) return;
    if (count != getSaleItemCount()) Sound::SoundManager::getInstance()->playSE(Sound::SE_TOUCH);
    getModel()->saleItemCount = count;
    getView()->updateView();
}

void SaleNode::commit() {
    const std::int64_t coin = getModel()->getSaleCoin();
    canHoldFreeCoin(coin) ? saleCallback(getSaleItemCount(), coin) : SaleView::showUpperError();
}

void SaleEquipModel::createSelectedEquipList(const std::vector<Id>& serialIds) {
    equipList = DataBase::TEquipDao::getInstance()->selectJoinMasterByIds(serialIds);
    // Starting from zero keeps an earlier choice out of the sum.
    total = 0;
    for (const auto& [kind, piece] : equipList) {
        total += DataBase::MEquipPriceDao::getInstance()->selectById(piece.level, static_cast<int>(kind.rarity)).price;
    }
}

void SaleEquipView::initView() {
    loadIntoOwner("Scene/Atelier/ItemList/SaleEquipNode.csb");
    bind("btnCommit", &commitCallback);
}

void SaleEquipView::updateView() {
    const auto& pieces = getModel()->equipList;
    forEachNumbered(root(), "nodeItem", [&](Node* slot, std::size_t number) {
        // Slots are emptied on each update, so those past the end of a shorter list do not keep
        // old thumbnails. Numbers start at 1, hence the index below.
        slot->removeAllChildren();
        if (number <= pieces.size()) slot->addChild(createChosenThumb(pieces[number - 1]));
    });
    setText("lblSaleCoin", freeCoinText(getModel()->total));
    setEnabled("btnCommit", !pieces.empty());
}

void SaleEquipNode::createModule() {
    initModule();
    getView()->commitCallback = [this] {
        if (canHoldFreeCoin(getModel()->total)) return saleCallback(getModel()->total);
        UtilScene::getInstance()->showMessagePopup("", kOverLimit);
    };
}

void SaleEquipNode::setEquipDataList(const std::vector<Id>& serialIds) {
    getModel()->createSelectedEquipList(serialIds);
    getView()->updateView();
}

}  // namespace Scenes
