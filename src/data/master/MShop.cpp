/*
 * Loads the shop's entries and the goods they give, and builds the list for each tab. A tab picks
 * its goods rows by type or item id, then thoseOnSale joins each with its entry through goods_id
 * and keeps those whose period covers the present.
 */
#include "data/master/MShop.h"

#include "data/Query.h"
#include "data/master/MConstant.h"
#include "util/UtilTool.h"

namespace DataBase {

void MShop::columns(Columns& column) {
    column("goods_id", goods_id);
    column("name", name);
    column("description", description);
    column("foxtail", foxtail);
    column("coin", coin);
    column("money_ios", money_ios);
    column("money_android", money_android);
    column.date("start_at", start_at);
    column.date("end_at", end_at);
    column("sales_word", sales_word);
}

void MShopGoods::columns(Columns& column) {
    column("goods_id", goods_id);
    column("object_id", object_id);
    column("object_type", object_type);
    column("object_num", object_num);
}

namespace {

std::vector<ShopData> thoseOnSale(const std::vector<MShopGoods>& allGoods) {
    // Read once, so that all rows are judged against the same moment.
    const UnixTime now = Util::UtilTool::getTimestampSeconds();
    std::vector<ShopData> list;
    for (const MShopGoods& goods : allGoods) {
        const MShop shop = MShopDao::getInstance()->selectById(goods.goods_id);
        // Goods without a valid entry drop out here. When start_at is 0 the end is not looked at;
        // otherwise both ends count, so a period from 100 to 200 still sells at 200 but not at
        // 201.
        if (shop.goods_id != 0 && (shop.start_at == 0 || (shop.start_at <= now && now <= shop.end_at))) {
            list.emplace_back(shop, goods);
        }
    }
    return list;
}

// Checks the type as well, so an object of another type with the same id does not match.
auto givesItem(Id itemId) {
    return [itemId](const MShopGoods& goods) {
        return goods.object_type == ObjectType::Item && goods.object_id == itemId;
    };
}

}  // namespace

std::vector<ShopData> MShopGoodsDao::getShopListFood() const {
    return thoseOnSale(select(where(&MShopGoods::object_type, ObjectType::Food)));
}

std::vector<ShopData> MShopGoodsDao::getShopListCoin() const {
    return thoseOnSale(select(givesItem(MConstantDao::getInstance()->getTollCoinId())));
}

std::vector<ShopData> MShopGoodsDao::getShopListFreeCoin() const {
    return thoseOnSale(select(givesItem(MConstantDao::getInstance()->getFreeCoinId())));
}

}  // namespace DataBase
