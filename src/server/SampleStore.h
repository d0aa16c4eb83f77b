#pragma once

#include <string>
#include <string_view>

#include "util/Settings.h"

namespace server {

/// What a store hands the buyer as proof of a purchase.
struct StoreReceipt {
    std::string receipt;
    std::string signature;
};

/// The only kind of receipt that the local server credits; no money changes hands. Each order id counts once.
StoreReceipt issueReceipt(const Util::Settings& settings, std::string_view productId, std::string_view orderId);

}  // namespace server
