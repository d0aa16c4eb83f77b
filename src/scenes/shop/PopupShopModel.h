#pragma once

#include <array>

#include "data/player/TFood.h"
#include "framework/base/Triad.h"
#include "net/ShopApi.h"

namespace Scenes {

class ShopManager;

/// What goods cost, in the first currency that they are sold for.
struct ShopPrice {
    using Currency = Network::BaseApi::PaymentType;

    static ShopPrice of(const DataBase::MShop& entry, int count = 1);
    /// "120K", "1,000J" or "￥480".
    std::string text() const;

    Currency currency;
    std::int64_t amount;
};

/// The goods on sale, the player's choice among them, and the three ways to buy.
class PopupShopModel : public Model {
public:
    /// The tabs. `All` only asks for every tab, and is never the one on show.
    enum class DispType { Food = 0, Jarashi = 1, Koban = 2, All = 3 };

    static constexpr int kMostAtOnce = 99;
    static constexpr int kMostFoodHeld = 999;

    void initModel();

    DispType getDispType() const { return dispType_; }
    void setDispType(DispType type) { dispType_ = type; }
    /// The goods of the tab on show.
    const std::vector<DataBase::ShopData>& getGoodsList() const { return lists_.at(static_cast<int>(dispType_)); }

    int getSelectedIndex() const { return selectedIndex_; }
    /// Starts the count at 1 again.
    void setSelectedIndex(int index);
    const DataBase::ShopData& getSelectedGoodsData() const { return getGoodsList().at(selectedIndex_); }
    DataBase::FoodData getSelectedFoodData() const;

    int getBuyNum() const { return buyNum_; }
    void increaseBuyNum();
    void decreaseBuyNum();
    ShopPrice getPrice() const { return ShopPrice::of(getSelectedGoodsData().first, buyNum_); }
    /// Too few paid coins are no obstacle, since the shop then offers some.
    bool canOrderFood() const;

    /// Whether the player is old enough to be spared the age warning.
    static bool isCanBuy();
    /// The cats who love the food, joined by commas.
    static std::string getCatNameByFoodId(Id foodId);

    /// Each calls `bought` once the goods are the player's.
    void sendApiFood(Callback<> bought) { buyForCoins(std::move(bought)); }
    void sendApiJarashi(Callback<> bought) { buyForCoins(std::move(bought)); }
    void sendApiKoban(Callback<> bought);

    void setShopManager(ShopManager* manager) { shopManager_ = manager; }
    /// Whether the player may spend no more this month; the server tells that through the store check instead.
    bool getIsOverCost() const { return isOverCost_; }

    /// The purchase would pass what a minor may spend in a month.
    Callback<> overCostCallback;

private:
    Network::ShopApi* order() const;
    void buyForCoins(Callback<> bought);

    std::array<std::vector<DataBase::ShopData>, 3> lists_;
    DispType dispType_ = DispType::Food;
    int buyNum_ = 1;
    int selectedIndex_ = -1;
    ShopManager* shopManager_ = nullptr;
    bool isOverCost_ = false;
};

}  // namespace Scenes
