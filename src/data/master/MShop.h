#pragma once

#include "data/Table.h"

namespace DataBase {

/// An entry of the shop. A price of 0 means that it is not sold that way.
struct MShop : Record<MShop> {
    Id goods_id = 0;
    std::string name;
    std::string description;
    std::int64_t foxtail = 0;
    std::int64_t coin = 0;
    std::int64_t money_ios = 0;
    std::int64_t money_android = 0;
    UnixTime start_at = 0;  ///< 0 for an entry that is always on sale
    UnixTime end_at = 0;
    std::string sales_word;

    void columns(Columns& column);
};

class MShopDao : public MasterTable<MShopDao, MShop, &MShop::goods_id> {};

/// One thing that a shop entry gives.
struct MShopGoods : Record<MShopGoods> {
    Id goods_id = 0;
    Id object_id = 0;
    ObjectType object_type = ObjectType::Unset;
    int object_num = 0;

    void columns(Columns& column);
};

using ShopData = std::pair<MShop, MShopGoods>;

class MShopGoodsDao : public MasterTable<MShopGoodsDao, MShopGoods, &MShopGoods::goods_id, &MShopGoods::object_id> {
public:
    /// What is on sale now, for each of the shop's tabs.
    std::vector<ShopData> getShopListFood() const;
    std::vector<ShopData> getShopListCoin() const;
    std::vector<ShopData> getShopListFreeCoin() const;
};

}  // namespace DataBase
