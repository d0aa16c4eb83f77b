#pragma once

#include "net/AnswerFields.h"
#include "net/BaseApi.h"

namespace Network {

/// Asks how much of the paid currency was bought and how much was given; each is -1 while unknown.
class PurchaseInfoApi : public Api<PurchaseInfoApi> {
public:
    PurchaseInfoApi() { keepFieldsThatAnswersLack(); }

    void sendApi() { send("payment/coin"); }
    int getResponseBuyCoin() const { return getDataInt(getResponse(), "pay"); }
    int getResponseFreeCoin() const { return getDataInt(getResponse(), "free"); }

private:
    void setup(const ValueMap&) override { completedCallback(); }
};

}  // namespace Network
