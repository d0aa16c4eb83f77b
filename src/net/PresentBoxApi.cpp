/*
 * Requests the present box's list or receives from it, and sorts the outcome. sendReciveApi lowers
 * both error flags, then setup updates the tables, rebuilds the receive list and raises the flags
 * by each entry's status.
 */
#include "net/PresentBoxApi.h"

#include "net/TableUpdates.h"

#include <fmt/format.h>

namespace Network {

namespace {

constexpr int kReceived = 0;
constexpr int kOverHoldingLimit = 3;

}  // namespace

void PresentBoxApi::sendReciveApi(const std::string& serialIds) {
    reciveErr_ = false;
    reciveErrMax_ = false;
    send("mailbox/receive", {{"serial_ids", "[" + serialIds + "]"}});
}

void PresentBoxApi::sendReciveApi(const std::vector<std::string>& serialIds) {
    sendReciveApi(fmt::to_string(fmt::join(serialIds, ",")));
}

void PresentBoxApi::setup(const ValueMap& answer) {
    replaceTablesAndUser(answer, {"foods", "presents", "items", "equips"});

    receiveList_.clear();
    for (const Value& entry : getDataVec(answer, "receive")) {
        const int status = getDataInt(entry.asValueMap(), "status");
        // Status 0 joins the list, 3 raises both flags, and any other status raises only
        // reciveErr_.
        if (status == kReceived) receiveList_.push_back(entry);
        reciveErr_ |= status != kReceived;
        reciveErrMax_ |= status == kOverHoldingLimit;
    }
    presentBoxCount_ = static_cast<int>(getResponseList().size());
    completedCallback();
}

}  // namespace Network
