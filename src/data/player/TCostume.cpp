/*
 * Keeps the costumes the player owns and joins them with their master data.
 */
#include "data/player/TCostume.h"

#include "data/Query.h"

namespace DataBase {

void TCostume::columns(Columns& column) { column("costume_id", costume_id); }

CostumeData TCostumeDao::getCostumeData(Id costumeId) const {
    return {MCostumeDao::getInstance()->selectById(costumeId), selectById(costumeId)};
}

std::vector<CostumeData> TCostumeDao::getCharaCostumeData(Id charId) const {
    // An owned row holds no cat id, so each one is joined first and then filtered by the cat in
    // its master half.
    return keepIf(mapRows(selectAll(), [this](const TCostume& row) { return getCostumeData(row.costume_id); }),
                  [charId](const CostumeData& costume) { return costume.first.char_id == charId; });
}

}  // namespace DataBase
