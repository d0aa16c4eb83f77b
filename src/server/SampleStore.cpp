#include "server/SampleStore.h"

#include "util/Hash.h"

namespace server {

StoreReceipt issueReceipt(const Util::Settings& settings, std::string_view productId, std::string_view orderId) {
    const std::string receipt = std::string(productId) + ' ' + std::string(orderId);
    return {receipt, Util::sha256(settings.storePublicKey + receipt)};
}

}  // namespace server
