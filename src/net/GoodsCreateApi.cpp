#include "net/GoodsCreateApi.h"

#include "net/TableUpdates.h"

namespace Network {

void GoodsCreateApi::setup(const ValueMap& answer) {
    replaceTablesIfPresent(answer, {"presents", "items"});
    completedCallback();
}

}  // namespace Network
