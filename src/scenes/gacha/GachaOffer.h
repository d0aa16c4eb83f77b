#pragma once

#include "framework/base/Widgets.h"
#include "net/GachaListApi.h"

namespace Scenes {

/// One way to pay for a gacha.
struct GachaOffer {
    static GachaOffer from(const ValueMap& payment);

    bool isDayFree() const { return type == Network::GachaPayment::kDayFree; }
    /// What the player has of its currency; 0 of one that the game does not know.
    int balance() const;
    /// The currency's name, and an amount of it with its unit; both empty for an unknown one.
    std::string currencyName() const;
    std::string amountText(std::int64_t amount) const;

    /// Gives the "btn" below `holder` the picture of the number of draws, and the price.
    void showOn(Node* holder) const;

    /// One of `Network::GachaPayment`.
    int type = -1;
    int count = -1;
    int play = -1;
};

}  // namespace Scenes
