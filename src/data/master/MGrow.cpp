/*
 * Maps crops to records and finds a crop by the item it yields.
 */
#include "data/master/MGrow.h"

#include "data/Query.h"

namespace DataBase {

void MGrow::columns(Columns& column) {
    column("grow_id", grow_id);
    column("name", name);
    column("item_id", item_id);
    column("item_num", item_num);
    column("period", period);
    column("price", price);
    column("max_price", max_price);
}

// The item is not the key: if two crops yield it, the first row wins.
MGrow MGrowDao::selectByItemId(Id itemId) const { return selectFirst(where(&MGrow::item_id, itemId)); }

}  // namespace DataBase
