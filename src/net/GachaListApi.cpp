/*
 * Turns the answer's gachas into gachaList_, paid-coin ones first and free-coin ones after them,
 * each with its payments sorted by sortPayments and rewritten by append. On the way it notes which
 * gacha has a free draw and where the draw remembered by setLastPlayGacha now stands. That memory
 * serves one list and is then cleared, so it must be set before the next list arrives.
 * getGachaMinPayment reads the raw response instead, which still has the payments that gachaList_
 * leaves out.
 */
#include "net/GachaListApi.h"

#include "data/UserData.h"
#include "net/AnswerFields.h"
#include "net/StoredKeys.h"

namespace Network {

namespace {

using CommonData::UserData;

constexpr int kFreeCoinGacha = 1;
constexpr int kTollCoinGacha = 2;

/// A gacha's payments by the button that they belong on; `special` takes the place of the single draw.
struct PaymentSlots {
    ValueMap special;
    ValueMap single;
    ValueMap multi;
};

// A ticket payment that needs more tickets than the player holds is dropped, and of several for
// the same slot the last one wins. With 5 tickets and ticket payments for 1 and then 10 draws,
// `special` is the one for 1; with 12 tickets it is the one for 10.
PaymentSlots sortPayments(const ValueMap& gacha, int specialType) {
    PaymentSlots slots;
    for (const Value& entry : getDataVec(gacha, "payment")) {
        const ValueMap& payment = entry.asValueMap();
        const int play = getDataInt(payment, "play");
        if (getDataInt(payment, "type") != specialType) {
            (play == 1 ? slots.single : slots.multi) = payment;
        } else if (specialType != GachaPayment::kTicket || play <= UserData::getInstance()->getGachaTicket()) {
            slots.special = payment;
        }
    }
    return slots;
}

/// Without a free draw on offer and without a record of one, the wait for the next is counted from now.
void startFreeDrawWait() {
    // A stored time of 0 counts as no record; any other must stay, since overwriting it would
    // start the wait afresh.
    auto* stored = engine::UserDefault::getInstance();
    if (UserData::getInstance()->isTutorial() || stored->getDoubleForKey(kFreeGachaPlayTimeKey) != 0) return;
    storeFreeGachaPlayTime();
}

}  // namespace

void GachaListApi::setup(const ValueMap& answer) {
    // Without the gachas the list stays, and so does the draw that the next list is to reopen on.
    if (carriesList(answer, "gachas")) listGachas(getDataVec(answer, "gachas"));
    completedCallback();
}

void GachaListApi::listGachas(const ValueVector& gachas) {
    gachaList_.clear();
    dayFreeIndex_ = -1;

    for (const Value& entry : gachas) {
        const ValueMap& gacha = entry.asValueMap();
        if (getDataInt(gacha, "gacha_type") != kTollCoinGacha) continue;
        const PaymentSlots slots = sortPayments(gacha, GachaPayment::kTicket);
        ValueVector payments{slots.special.empty() ? slots.single : slots.special};
        if (!slots.multi.empty()) payments.emplace_back(slots.multi);
        append(gacha, payments);
    }
    for (const Value& entry : gachas) {
        const ValueMap& gacha = entry.asValueMap();
        if (getDataInt(gacha, "gacha_type") != kFreeCoinGacha) continue;
        const PaymentSlots slots = sortPayments(gacha, GachaPayment::kDayFree);
        const bool isFreeToday = !slots.special.empty();
        if (isFreeToday && dayFreeIndex_ < 0) dayFreeIndex_ = static_cast<int>(gachaList_.size());
        // Unlike above, a missing multi draw keeps its place here as an empty map.
        append(gacha, isFreeToday ? ValueVector{slots.special} : ValueVector{slots.single, slots.multi});
    }

    if (dayFreeIndex_ < 0) startFreeDrawWait();
    // A draw that was not found leaves the old index, which a shorter list may no longer reach.
    if (lastPlayGachaIndex_ >= std::ssize(gachaList_)) lastPlayGachaIndex_ = 0;
    lastPlay_ = {};
}

void GachaListApi::append(ValueMap gacha, const ValueVector& payments) {
    if (getDataLL(gacha, "gacha_id") == lastPlay_.gachaId) {
        // The size before the gacha is added is the place it is about to take. The payment falls
        // back to 0 when no type and draw count match.
        lastPlayGachaIndex_ = static_cast<int>(gachaList_.size());
        lastPlayPaymentIndex_ = 0;
        for (std::size_t i = 0; i < payments.size(); ++i) {
            const ValueMap& payment = payments[i].asValueMap();
            if (getDataInt(payment, "play") == lastPlay_.playCount &&
                getDataInt(payment, "type") == lastPlay_.paymentType) {
                lastPlayPaymentIndex_ = static_cast<int>(i);
            }
        }
    }
    gacha["payment"] = payments;
    gachaList_.emplace_back(std::move(gacha));
}

void GachaListApi::setLastPlayGacha(int gachaId, int paymentType, int playCount, int paymentNum) {
    lastPlay_ = {gachaId, paymentType, playCount, paymentNum};
    if (paymentType != GachaPayment::kTicket) return;
    // The subtraction takes the ticket count as it stood before this draw. With 12 tickets and 10
    // draws for 10 tickets, 2 remain, too few for another 10, so the coin payment is remembered;
    // with 25 tickets the ticket payment stays.
    if (UserData::getInstance()->getGachaTicket() - paymentNum >= playCount) return;

    const ValueMap coins = getGachaMinPayment(gachaId, GachaPayment::kTollCoin);
    if (coins.empty()) return;
    lastPlay_ = {gachaId, getDataInt(coins, "type"), getDataInt(coins, "play"), getDataInt(coins, "count")};
}

ValueMap GachaListApi::getGachaMinPayment(Id gachaId, int paymentType) const {
    ValueMap fewest;
    for (const Value& gacha : getDataVec(getResponse(), "gachas")) {
        if (getDataLL(gacha.asValueMap(), "gacha_id") != gachaId) continue;
        for (const Value& entry : getDataVec(gacha.asValueMap(), "payment")) {
            const ValueMap& payment = entry.asValueMap();
            if (getDataInt(payment, "type") != paymentType) continue;
            if (fewest.empty() || getDataInt(payment, "play") < getDataInt(fewest, "play")) fewest = payment;
        }
        break;
    }
    return fewest;
}

}  // namespace Network
