/*
 * Fills one row of the shop list from a shop entry and its goods, and supplies two picture
 * helpers. `showGoods` sets the texts and the price, then splits: food goes on to `showFood` for
 * its owned number, time and cat, while other goods get a picture from their goods id. Both
 * helpers empty their holder before adding, so repeated calls leave a single picture.
 */
#include "scenes/shop/ShopCellNode.h"

#include <fmt/printf.h>

#include "engine/graphics/Sprite.h"
#include "framework/Prelude.h"
#include "framework/widgets/Lists.h"

namespace Scenes {

using namespace DataBase;

void ShopCellView::initView() {
    loadIntoOwner("Scene/Shop/ShopNode.csb");
    setEnabled("btnItemBk", false, false);
    setSelected(false);
}

void ShopCellView::showGoods(const ShopData& data, int row) {
    const auto& [entry, goods] = data;
    setImage("imgBg", stripePath(row));
    setText("txtItemName", entry.name);
    setText("txtItemSalesWord", entry.sales_word);
    setText("txtItemCost", ShopPrice::of(entry).text());
    setPaymentImage(widget("nodeItem2"), ShopPrice::of(entry), "itemThumbNode2");

    // Food leaves before the lines for other goods, which would hide `nodeItemNum` and draw a
    // goods picture instead of the food's.
    if (goods.object_type == Define::ObjectType::Food) return showFood(goods.object_id);
    setVisible("nodeItemNum", false);
    setGoodsImage(widget("nodeItem"), entry.goods_id, kMediumGoodsImage);
}

void ShopCellView::showFood(Id foodId) {
    showOwned(foodId);
    // The duration is divided by 60 for display, so 1800 is shown as 30.
    setText("txtItemTime", fmt::sprintf(Define::Shop::TIME, MFoodDao::getInstance()->selectById(foodId).duration / 60));
    setText("txtItemCat", PopupShopModel::getCatNameByFoodId(foodId));
    ItemThumbNode* thumb = ItemThumbNode::createPicture(ThumbType::Food, foodId, ThumbSize::Medium);
    thumb->setName("itemThumbNode1");
    UtilScene::addChildNode(root(), "nodeItem", thumb);
}

void ShopCellView::showOwned(Id foodId) {
    const int owned = TFoodDao::getInstance()->selectById(foodId).food_num;
    setText("txtItemNum", fmt::sprintf(Define::Shop::POSSESS, countText(owned)));
}

void setPaymentImage(Node* holder, const ShopPrice& price, const std::string& name) {
    if (!holder) return;
    holder->removeAllChildren();
    holder->setVisible(price.currency != ShopPrice::Currency::Yen);
    // Yen falls to the free coin here too, but its holder was hidden just above, so that picture
    // does not show.
    const ThumbType coin = price.currency == ShopPrice::Currency::TollCoin ? ThumbType::TollCoin : ThumbType::FreeCoin;
    holder->addChild(create<Sprite>(fmt::sprintf(Define::ItemThumb::THUMB_PATHS[coin], "m")), 0, name);
}

void setGoodsImage(Node* holder, Id goodsId, const char* pattern) {
    if (!holder) return;
    holder->removeAllChildren();
    holder->addChild(create<Sprite>(fmt::sprintf(pattern, goodsId)));
}

}  // namespace Scenes
