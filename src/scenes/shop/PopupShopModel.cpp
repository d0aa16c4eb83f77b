/*
 * Holds the state of the shop and sends its orders. The tab picks a list, the selected index picks
 * an entry in it, and the price and the order are worked out from that entry and the count. Food
 * and Jarashi are bought with one request, while Koban needs a server check before the store is
 * opened. initModel() must fill the lists before anything is selected.
 */
#include "scenes/shop/PopupShopModel.h"

#include "data/master/MCharacter.h"
#include "framework/Prelude.h"
#include "platform/ShopManager.h"

namespace Scenes {
namespace {

using namespace DataBase;
using Network::ShopApi;

constexpr int kAdultAge = 20;
constexpr int kLovedAboveRank = 3;

/// The present month in the six digits of a birthday.
std::int64_t thisMonth() {
    // The date is split at its dashes and the first two parts are joined: "2025" and "06" give
    // 202506.
    const auto date = UtilTool::split(UtilTool::logTime(static_cast<double>(UtilTool::getTimestampSeconds())), '-');
    return textToInt64(date.at(0) + date.at(1));
}

}  // namespace

ShopPrice ShopPrice::of(const MShop& entry, int count) {
    // Paid coins win over free coins, and yen is the fallback. With coin 0, foxtail 30 and a count
    // of 4, the price is 120 free coins.
    if (entry.coin > 0) return {Currency::TollCoin, entry.coin * count};
    if (entry.foxtail > 0) return {Currency::FreeCoin, entry.foxtail * count};
    return {Currency::Yen, entry.money_android * count};
}

std::string ShopPrice::text() const {
    if (currency == Currency::TollCoin) return tollCoinText(amount);
    if (currency == Currency::FreeCoin) return freeCoinText(amount);
    return "￥" + amountText(amount);
}

void PopupShopModel::initModel() {
    const auto* goods = MShopGoodsDao::getInstance();
    // The order must match the values of DispType, which getGoodsList() uses as the index.
    lists_ = {goods->getShopListFood(), goods->getShopListFreeCoin(), goods->getShopListCoin()};
}

void PopupShopModel::setSelectedIndex(int index) {
    selectedIndex_ = index;
    buyNum_ = 1;
}

FoodData PopupShopModel::getSelectedFoodData() const {
    return TFoodDao::getInstance()->getFoodData(getSelectedGoodsData().second.object_id);
}

void PopupShopModel::increaseBuyNum() {
    // Food held and food ordered share one limit: with 990 held, the count stops at 9.
    if (buyNum_ < kMostAtOnce && buyNum_ + getSelectedFoodData().second.food_num < kMostFoodHeld) ++buyNum_;
}

void PopupShopModel::decreaseBuyNum() {
    if (buyNum_ > 1) --buyNum_;
}

bool PopupShopModel::canOrderFood() const {
    const ShopPrice price = getPrice();
    if (price.currency == ShopPrice::Currency::FreeCoin && price.amount > UserData::getInstance()->getFreeCoin()) {
        return false;
    }
    return getSelectedFoodData().second.food_num + buyNum_ <= kMostFoodHeld;
}

bool PopupShopModel::isCanBuy() {
    // Whole years are left after the division: 202505 - 200506 = 1999 gives 19, and a month later
    // 2000 gives 20. The day of birth plays no part.
    return (thisMonth() - textToInt64(UserData::getInstance()->getBirthday())) / 100 >= kAdultAge;
}

std::string PopupShopModel::getCatNameByFoodId(Id foodId) {
    std::vector<std::string> names;
    for (const auto& liking : MFoodCharacterFavoriteDao::getInstance()->getMFoodCharacterFavoriteListByFoodId(foodId)) {
        // Ranks from 4 up count as love; if no cat has one, the result is an empty string.
        if (liking.rank > kLovedAboveRank)
            names.push_back(MCharacterDao::getInstance()->selectById(liking.char_id).name);
    }
    return fmt::to_string(fmt::join(names, ","));
}

// Copies the present choice into the shared ShopApi, so it must run before either request is sent.
ShopApi* PopupShopModel::order() const {
    const auto& [entry, goods] = getSelectedGoodsData();
    ShopApi* api = ShopApi::getInstance();
    api->setMShopGoods(goods);
    api->setGoodsId(entry.goods_id);
    api->setGoodsNum(buyNum_);
    api->setPaymentType(getPrice().currency);
    return api;
}

void PopupShopModel::buyForCoins(Callback<> bought) {
    ShopApi* api = order();
    api->whenCompleted(this, [bought](ShopApi::ApiType answered) {
        // Runs for a Buy answer whatever its result code, so the callback has to check for success
        // itself.
        if (answered == ShopApi::ApiType::Buy) bought();
    });
    api->shopBuy();
}

void PopupShopModel::sendApiKoban(Callback<> bought) {
    ShopApi* api = order();
    api->whenCompleted(this, [this, api, bought](ShopApi::ApiType answered) {
        // Money is spent only on a check that the server has passed; an answer of another status passes nothing.
        if (answered != ShopApi::ApiType::Check || api->getResultCode() != Network::Success) return;
        if (api->getIsLimit()) return overCostCallback();
        // Set before purchase() starts, so that the store has it when the payment completes.
        shopManager_->completeCallback = bought;
        shopManager_->purchase(ShopManager::productIdOf(api->getGoodsId()));
    });
    api->shopPrepare();
}

}  // namespace Scenes
