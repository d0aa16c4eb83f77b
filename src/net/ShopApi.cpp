/*
 * Sends the shop requests and brings the stock, the currencies and the trackers in line with their
 * answers. The goods id, the number and the goods row are read again when the answer arrives, so
 * they must still describe the goods that were sent. Goods bought for the game's currencies are
 * partly added up on the device, while a store purchase takes its items from the answer and is
 * reported to the trackers.
 */
#include "net/ShopApi.h"

#include "data/master/MConstant.h"
#include "data/master/MShop.h"
#include "net/Reporting.h"
#include "net/TableUpdates.h"
#include "platform/FoxPlugin.h"
#include "util/Hash.h"

namespace Network {

namespace {

constexpr std::size_t kReceiptLineLength = 72;

}  // namespace

void ShopApi::shopBuy() { sendGoods(ApiType::Buy, "shop/buy", {{"payment_id", paymentType_}}); }

void ShopApi::shopPrepare() { sendGoods(ApiType::Check, "shop/check", {{"payment_id", PaymentType::StoreCheck}}); }

void ShopApi::shopCommit() {
    sendGoods(ApiType::Android, "shop/android",
              {{"receipt", Util::base64(receipt_, kReceiptLineLength)}, {"signature", signature_}});
}

// Adds the goods id and number that all three requests share.
void ShopApi::sendGoods(ApiType type, const std::string& path, ValueMap params) {
    params["goods_id"] = goodsId_;
    params["goods_num"] = goodsNum_;
    send(type, path, std::move(params));
}

void ShopApi::setup(const ValueMap& answer) {
    // A check changes no table and leaves nothing but the limit flag.
    if (apiType_ == ApiType::Check) {
        isLimit_ = getDataLL(answer, "is_limit") != 0;
    } else {
        const bool isBuy = apiType_ == ApiType::Buy;
        const bool succeeded = getResultCode() == Success;
        const bool hasItems = !getDataVec(answer, "items").empty();
        // A purchase for the game's currencies takes the item list whatever the result, a store
        // delivery only on success.
        if (hasItems && (isBuy || succeeded)) replaceTables(answer, {"items"});
        // Comes after the item table is replaced, because the amounts are copied from its rows.
        refreshCoins();
        if (succeeded && isBuy) addGoods(hasItems);
        if (succeeded && !isBuy) reportStorePurchase();
    }
    completedCallback(apiType_);
}

// Food and presents are added here because setup replaces no table but the items. A row of 5
// pieces bought 3 times adds 15.
void ShopApi::addGoods(bool itemsAreUpToDate) const {
    const auto* constants = DataBase::MConstantDao::getInstance();
    const std::string name = DataBase::MShopDao::getInstance()->selectById(goodsId_).name;
    const std::int64_t count = goods_.object_num * goodsNum_;
    const auto type = static_cast<ObjectType>(goods_.object_type);

    if (type == ObjectType::Food) {
        addFood(goods_.object_id, count);
        track(TrackType::BuyFood, name, std::to_string(goodsId_));
    } else if (type == ObjectType::Present) {
        addPresent(goods_.object_id, count);
    } else if (type == ObjectType::Item) {
        if (goods_.object_id == constants->getFreeCoinId()) {
            // The two currencies are not added here. Another item is added only if the answer
            // brought no item list, or it would be counted twice.
            track(TrackType::BuyFreeCoin, name, std::to_string(goodsId_));
        } else if (goods_.object_id != constants->getTollCoinId() && !itemsAreUpToDate) {
            addItem(goods_.object_id, count);
        }
    }
}

void ShopApi::reportStorePurchase() const {
    const auto price = DataBase::MShopDao::getInstance()->selectById(goodsId_).money_android;
    TapjoyInterface::getInstance()->trackPurchase("こばん", "YEN", static_cast<double>(price));
    FoxPlugin::addParameter("_sku", "KOBAN");
    FoxPlugin::addParameter("_currency", "JPY");
    FoxPlugin::addParameter("_price", std::to_string(price));
    sendLtv(LtvEvent::Purchase);
}

}  // namespace Network
