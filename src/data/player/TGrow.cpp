/*
 * Pairs each garden field the player has a row for with its master row; fields without a row are
 * left out of the full list.
 */
#include "data/player/TGrow.h"

#include "data/Query.h"

namespace DataBase {

void TGrow::columns(Columns& column) {
    column("grow_id", grow_id);
    column("grow_start_at", grow_start_at);
}

GrowData TGrowDao::getGrowData(Id growId) const {
    return {MGrowDao::getInstance()->selectById(growId), selectById(growId)};
}

std::vector<GrowData> TGrowDao::getAllGrowData() const {
    return mapRows(selectAll(), [this](const TGrow& row) { return getGrowData(row.grow_id); });
}

}  // namespace DataBase
