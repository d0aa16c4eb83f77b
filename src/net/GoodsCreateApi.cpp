/*
 * Renews presents and items from the answer, then reports completion.
 */
#include "net/GoodsCreateApi.h"

#include "net/TableUpdates.h"

namespace Network {

void GoodsCreateApi::setup(const ValueMap& answer) {
    replaceTablesAndUser(answer, {"presents", "items"});
    completedCallback();
}

}  // namespace Network
