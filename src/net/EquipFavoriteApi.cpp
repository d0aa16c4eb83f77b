/*
 * Sends the favourite mark and, once the answer is in, writes the value that was sent into the
 * local row. The serial id is compared again so that only the row asked for is updated.
 */
#include "net/EquipFavoriteApi.h"

#include "data/player/TEquip.h"
#include "net/AnswerFields.h"

namespace Network {

void EquipFavoriteApi::sendApi(Id serialId, int favorite) {
    send("equip/favorite", {{"serial_id", static_cast<std::int32_t>(serialId)}, {"favorite", favorite}});
}

void EquipFavoriteApi::setup(const ValueMap&) {
    auto* equips = DataBase::TEquipDao::getInstance();
    const Id serialId = getDataLL(getParams(), "serial_id");
    if (auto piece = equips->selectBySerialId(serialId); piece.serial_id == serialId) {
        piece.favorite = getDataInt(getParams(), "favorite");
        equips->updateEntity(piece);
    }
    completedCallback();
}

}  // namespace Network
