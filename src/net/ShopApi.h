#pragma once

#include "data/master/MShop.h"
#include "net/BaseApi.h"

namespace Network {

enum class ShopApiType { None = 0, Buy = 1, Check = 2, Android = 3 };

/// Buys goods for the game's currencies, and stands before and after a purchase in the store.
class ShopApi : public MultiApi<ShopApi, ShopApiType> {
public:
    /// Needs the goods id and number, the payment type and the goods row.
    void shopBuy();
    /// Asks whether the goods would pass the player's spending limit; see `getIsLimit`.
    void shopPrepare();
    /// Delivers the store's receipt and signature for the goods.
    void shopCommit();

    Id getGoodsId() const { return goodsId_; }
    void setGoodsId(Id id) { goodsId_ = id; }
    std::int64_t getGoodsNum() const { return goodsNum_; }
    void setGoodsNum(std::int64_t count) { goodsNum_ = count; }
    const std::string& getReceipt() const { return receipt_; }
    void setReceipt(std::string receipt) { receipt_ = std::move(receipt); }
    const std::string& getSignature() const { return signature_; }
    void setSignature(std::string signature) { signature_ = std::move(signature); }
    PaymentType getPaymentType() const { return paymentType_; }
    void setPaymentType(PaymentType type) { paymentType_ = type; }
    const DataBase::MShopGoods& getMShopGoods() const { return goods_; }
    void setMShopGoods(const DataBase::MShopGoods& goods) { goods_ = goods; }
    bool getIsLimit() const { return isLimit_; }
    void setIsLimit(bool flag) { isLimit_ = flag; }

private:
    void sendGoods(ApiType type, const std::string& path, ValueMap params);
    void setup(const ValueMap& answer) override;
    void addGoods(bool itemsAreUpToDate) const;
    void reportStorePurchase() const;

    Id goodsId_ = 0;
    std::int64_t goodsNum_ = 0;
    std::string receipt_;
    std::string signature_;
    PaymentType paymentType_ = PaymentType::Yen;
    DataBase::MShopGoods goods_;
    bool isLimit_ = false;
};

}  // namespace Network
