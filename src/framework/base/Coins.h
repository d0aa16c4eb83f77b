/*
 * Formats amounts for display, handing each one to UtilTool with the highest value to show and
 * adding a mark for its kind.
 */
#pragma once

// Amounts as the screens write them.

#include "util/UtilTool.h"

namespace Scenes {

inline constexpr int kMostCoinsShown = 9'999'999;
inline constexpr int kMostTicketsShown = 100;
inline constexpr int kMostItemsShown = 999;

/// "1,200"
inline std::string amountText(std::int64_t amount) {
    return Util::UtilTool::format3CommaString(amount, kMostCoinsShown);
}

// The K marks the kind of coin and does not mean thousands: 1200 reads "1,200K".
inline std::string tollCoinText(std::int64_t amount) { return amountText(amount) + "K"; }

// As above with a J, so 1200 reads "1,200J".
inline std::string freeCoinText(std::int64_t amount) { return amountText(amount) + "J"; }

inline std::string ticketText(std::int64_t count) {
    return Util::UtilTool::format3CommaString(count, kMostTicketsShown) + "枚";
}

/// "12", "999+"
inline std::string countText(std::int64_t count) {
    return Util::UtilTool::formatMaxString(count, kMostItemsShown, "+");
}

}  // namespace Scenes
