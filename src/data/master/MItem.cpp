/*
 * Maps items to records and finds them by type, either all items of a type or the one gacha
 * ticket.
 */
#include "data/master/MItem.h"

#include "data/Query.h"

namespace DataBase {

void MItem::columns(Columns& column) {
    column("item_id", item_id);
    column("type", type);
    column("name", name);
    column("description", description);
    column("sale_price", sale_price);
    column.date("effect_start_at", effect_start_at);
    column.date("effect_start_st", effect_start_st);
    column("acquisition_id", acquisition_id);
    column("acquisition", acquisition);
    column("rarity", rarity);
    column("exp", exp);
}

std::vector<MItem> MItemDao::selectByType(ItemType type) const { return select(where(&MItem::type, type)); }

// Only the first ticket row counts, even if the table holds more. Without one, the result is a
// default record with an item_id of -1.
MItem MItemDao::selectByGachaTicket() const { return selectFirst(where(&MItem::type, ItemType::GachaTicket)); }

}  // namespace DataBase
