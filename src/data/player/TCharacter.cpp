/*
 * Keeps the player's state of each cat and joins it with the master data. The lists of cats start
 * from the master table and add the player's row by char_id, while the lookups by clothing start
 * from the player's rows. Strength and unlocking are worked out on request from the clothing and
 * story tables.
 */
#include "data/player/TCharacter.h"

#include "data/Query.h"
#include "data/master/MConstant.h"
#include "data/player/TEquip.h"
#include "data/player/TStory.h"
#include "util/UtilTool.h"

namespace DataBase {

void TCharacter::columns(Columns& column) {
    column("char_id", char_id);
    column("atk", atk);
    column("level", level);
    column("friendly", friendly);
    column("costume_id", costume_id);
    column("equip_head", equip_head);
    column("equip_body", equip_body);
    column("equip_weapon", equip_weapon);
    column("start_at", start_at);
    column("end_at", end_at);
    column("is_new", is_new);
    column("stroke_at", stroke_at);
    column("message_id", message_id);
    column("quest_id", quest_id);
    column("is_appear", is_appear);
}

void TCharacterDao::updateEntities(const ValueVector& records) {
    for (const engine::Value& record : records) {
        // A status of 0 is merged, 1 or more is skipped. The test is made for each record, so one
        // failure does not hold back the others.
        if (Util::UtilTool::getInt(record.asValueMap(), "status") < 1) {
            merge(record);
        }
    }
}

CharData TCharacterDao::getCharData(Id charId) const {
    return {MCharacterDao::getInstance()->selectById(charId), selectById(charId)};
}

std::vector<CharData> TCharacterDao::getCatListCharData() const {
    return withPlayerRows(MCharacterDao::getInstance()->selectAll());
}

std::vector<CharData> TCharacterDao::getQuestCharData() const {
    return withPlayerRows(MCharacterDao::getInstance()->selectAllExceptNavi());
}

// Expects the serial id of a real piece, because 0 would match any cat with an empty place. The
// same holds for getEquipCharData.
TCharacter TCharacterDao::selectByEquipSerialId(Id serialId) const {
    const std::vector<TCharacter> wearers = select([serialId](const TCharacter& cat) { return cat.wears(serialId); });
    return wearers.empty() ? TCharacter() : wearers.back();
}

CharData TCharacterDao::getEquipCharData(Id serialId) const {
    const TCharacter* wearer = find([serialId](const TCharacter& cat) { return cat.wears(serialId); });
    // A piece that nobody wears gives a default pair, whose char_id is 0.
    return wearer ? getCharData(wearer->char_id) : CharData();
}

// Adds up the three worn pieces and leaves the cat's own atk field out: pieces of 120, 80 and 45
// give 245.
std::int64_t TCharacterDao::getAtk(Id charId) const {
    const TCharacter cat = selectById(charId);
    const auto atkOf = [](Id serialId) { return TEquipDao::getInstance()->selectBySerialId(serialId).atk; };
    return atkOf(cat.equip_head) + atkOf(cat.equip_body) + atkOf(cat.equip_weapon);
}

bool TCharacterDao::isOpenChar(Id charId) const {
    return charId == MConstantDao::getInstance()->getNaviCharId() || TStoryDao::getInstance()->isFirstStoryRead(charId);
}

// The master list decides which cats appear; a player's row only fills in the second half of the
// pair.
std::vector<CharData> TCharacterDao::withPlayerRows(const std::vector<MCharacter>& cats) const {
    return mapRows(cats, [this](const MCharacter& cat) { return CharData(cat, selectById(cat.char_id)); });
}

}  // namespace DataBase
