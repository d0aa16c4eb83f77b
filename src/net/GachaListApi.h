#pragma once

#include "net/BaseApi.h"

namespace Network {

/// The "type" of a gacha's payment, whose "count" is its price and whose "play" is the number of draws that it buys.
namespace GachaPayment {
constexpr int kDayFree = 1;
constexpr int kFreeCoin = 2;
constexpr int kTollCoin = 3;
constexpr int kTicket = 4;
}  // namespace GachaPayment

/// Fetches the gachas, cuts their payments down to those on offer, and finds its way back to the last draw.
class GachaListApi : public Api<GachaListApi> {
public:
    GachaListApi() { keepFieldsThatAnswersLack(); }

    void sendApi() { send("gacha/list"); }
    void sendTutorialApi() { loadFrom("Tutorial/GachaList.data"); }

    /// Paid-coin gachas first. An empty map in a "payment" list stands for a choice that is not offered.
    const ValueVector& getGachaList() const { return gachaList_; }
    void setGachaList(ValueVector list) { gachaList_ = std::move(list); }
    /// The place of the gacha with today's free draw; -1 for none.
    int getDayFreeIndex() const { return dayFreeIndex_; }
    void setDayFreeIndex(int index) { dayFreeIndex_ = index; }
    /// The gacha's payment of that type with the fewest draws; empty when it has none.
    ValueMap getGachaMinPayment(Id gachaId, int paymentType) const;

    /// Remembers a draw until the next list. Once the tickets will not do for another, the paid coin takes over.
    void setLastPlayGacha(int gachaId, int paymentType, int playCount, int paymentNum);
    int getLastPlayGachaId() const { return lastPlay_.gachaId; }
    int getLastPlayGachaPaymentId() const { return lastPlay_.paymentType; }
    int getLastPlayGachaCount() const { return lastPlay_.playCount; }
    int getLastPlayGachaPaymentNum() const { return lastPlay_.paymentNum; }
    /// Where the last list found that draw.
    int getLastPlayGachaIndex() const { return lastPlayGachaIndex_; }
    int getLastPlayPaymentIndex() const { return lastPlayPaymentIndex_; }

private:
    struct Draw {
        int gachaId = 0;
        int paymentType = 0;
        int playCount = 0;
        int paymentNum = 0;
    };

    void setup(const ValueMap& answer) override;
    void listGachas(const ValueVector& gachas);
    void append(ValueMap gacha, const ValueVector& payments);

    ValueVector gachaList_;
    int dayFreeIndex_ = -1;
    Draw lastPlay_{.gachaId = -1};
    int lastPlayGachaIndex_ = 0;
    int lastPlayPaymentIndex_ = 0;
};

}  // namespace Network
