/*
 * Reads one payment entry of a gacha and puts it into words, pictures and numbers for the player.
 * What differs between currencies sits in one table, looked up by payment type. A type without a
 * row, such as the daily free draw, falls back to no icon, empty texts and a balance of 0.
 */
#include "scenes/gacha/GachaOffer.h"

#include <fmt/printf.h>

#include "define/Items.h"
#include "framework/Prelude.h"

namespace Scenes {
namespace {

using namespace Define::ItemThumb;
using namespace Network::GachaPayment;

constexpr float kFreeLabelShare = 0.6f;

// `paymentType` is the key of the lookup, and `balance` points to the `UserData` getter that is
// called on the current player.
struct Currency {
    int paymentType;
    ThumbType kind;
    std::string (*text)(std::int64_t);
    int (UserData::*balance)() const;
};

constexpr Currency kCurrencies[] = {
    {kFreeCoin, ThumbType::FreeCoin, freeCoinText, &UserData::getFreeCoin},
    {kTollCoin, ThumbType::TollCoin, tollCoinText, &UserData::getTollCoin},
    {kTicket, ThumbType::Ticket, ticketText, &UserData::getGachaTicket},
};

// Null for a type without a row, so each caller has to check before using it.
const Currency* currencyOf(int paymentType) {
    const auto found = std::ranges::find(kCurrencies, paymentType, &Currency::paymentType);
    return found == std::end(kCurrencies) ? nullptr : found;
}

}  // namespace

// A field that the entry lacks becomes -1, the same as in an offer that was never filled.
GachaOffer GachaOffer::from(const ValueMap& payment) {
    return {.type = UtilTool::getInt(payment, "type", -1),
            .count = UtilTool::getInt(payment, "count", -1),
            .play = UtilTool::getInt(payment, "play", -1)};
}

// An unknown currency looks like an empty purse, so an offer that costs 1 or more of it counts as
// unaffordable.
int GachaOffer::balance() const {
    const Currency* currency = currencyOf(type);
    return currency ? (UserData::getInstance()->*currency->balance)() : 0;
}

std::string GachaOffer::currencyName() const {
    const Currency* currency = currencyOf(type);
    return currency ? TYPE_NAMES[currency->kind] : "";
}

std::string GachaOffer::amountText(std::int64_t amount) const {
    const Currency* currency = currencyOf(type);
    return currency ? currency->text(amount) : "";
}

// `play`, the number of draws, picks the button's picture, while `count` is the price on the
// label. Without the icon or the label the picture is still set, but the rest is left as it was.
void GachaOffer::showOn(Node* holder) const {
    UtilScene::setTexturesButton(holder, "btn", fmt::format("Img/Gacha/btn_gacha_{}.png", play), true);
    auto* button = find<Button>(holder, "btn");
    auto* icon = button ? probe<Sprite>(button, "imgIcon") : nullptr;
    auto* label = button ? probe<BitmapText>(button, "lblUseCoin") : nullptr;
    if (!icon || !label) return;

    const Size size = button->getContentSize();
    const Currency* currency = currencyOf(type);
    icon->setVisible(currency != nullptr);
    if (currency) UtilScene::setImg(icon, fmt::sprintf(THUMB_PATHS[currency->kind], "s"));
    icon->setPositionY(size.height / 2);
    label->setString(isDayFree() ? "無料" : "×" + amountText(count));
    label->setPositionY(size.height / 2);
    // A priced label keeps its place beside the icon. The free one has no icon and is centred at
    // 0.6 of the width, at 120 on a button 200 wide.
    if (!isDayFree()) return;
    label->setAnchorPoint(kAnchorCenter);
    label->setPositionX(size.width * kFreeLabelShare);
}

}  // namespace Scenes
