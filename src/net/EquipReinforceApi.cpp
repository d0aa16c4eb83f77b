/*
 * Reinforces with either other pieces or materials; both go to the same path and differ only in
 * one field. Since either can be used up, the answer renews items and equips alike.
 */
#include "net/EquipReinforceApi.h"

#include "net/RequestFields.h"
#include "net/TableUpdates.h"

namespace Network {

void EquipReinforceApi::sendApiUseEquip(std::int32_t serialId, const ValueVector& serialIds) {
    send(kPath, {{"serial_id", serialId}, {"serial_ids", jsonIds(serialIds)}});
}

void EquipReinforceApi::sendApiUseMaterial(std::int32_t serialId, const ValueVector& materials) {
    send(kPath, {{"serial_id", serialId}, {"materials", jsonCounts(materials, "item_id", "item_num")}});
}

void EquipReinforceApi::setup(const ValueMap& answer) {
    replaceTablesAndUser(answer, {"items", "equips"});
    completedCallback();
}

}  // namespace Network
