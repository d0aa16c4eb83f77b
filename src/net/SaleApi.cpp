/*
 * Sells goods of one kind per request and rebuilds the stock tables and the user record from the
 * answer before the callback runs, so that the callback finds the new stock.
 */
#include "net/SaleApi.h"

#include "net/RequestFields.h"
#include "net/TableUpdates.h"

namespace Network {

void SaleApi::sendApi(SaleType type, const ValueVector& goods) {
    const auto sell = [this](const char* kind, const std::string& list) {
        // The kind is the single key of the object: the serial ids 4 and 9 give {"equips":[4,9]}.
        send("atelier/sale", {{"data", fmt::format("{{\"{}\":{}}}", kind, list)}});
    };
    switch (type) {
        case SaleType::Item: sell("items", jsonCounts(goods, "item_id", "item_num")); break;
        case SaleType::Present: sell("presents", jsonCounts(goods, "present_id", "present_num")); break;
        case SaleType::Equip: sell("equips", jsonIds(goods)); break;
    }
}

void SaleApi::setup(const ValueMap& answer) {
    replaceTablesAndUser(answer, {"foods", "presents", "items", "equips"});
    completedCallback();
}

}  // namespace Network
