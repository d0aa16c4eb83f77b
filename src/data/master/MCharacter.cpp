/*
 * Maps the cat tables to their columns and answers questions about them by scanning all rows,
 * since the conditions are not on the full key. Results are copies in key order, and a search
 * without a match gives an empty list or a default record.
 */
#include "data/master/MCharacter.h"

#include "data/Query.h"
#include "data/master/MConstant.h"

namespace DataBase {

void MCharacter::columns(Columns& column) {
    column("char_id", char_id);
    column("name", name);
    column("description", description);
    column("birthday", birthday);
    column("height", height);
    column("actor", actor);
    column("costume_id", costume_id);
    column("word_interval", word_interval);
    column("list_voice_id1", list_voice_id1);
    column("list_voice_id2", list_voice_id2);
    column("list_voice_id3", list_voice_id3);
    column("breed", breed);
}

std::vector<MCharacter> MCharacterDao::selectAllExceptNavi() const {
    // The id is fetched once, before the scan, and so comes from the constant table, which must be
    // loaded by then.
    const Id naviId = MConstantDao::getInstance()->getNaviCharId();
    return select([naviId](const MCharacter& cat) { return cat.char_id != naviId; });
}

void MCharacterLevel::columns(Columns& column) {
    column("level", level);
    column("friendly", friendly);
}

void MCharacterMessage::columns(Columns& column) {
    column("message_id", message_id);
    column("char_id", char_id);
    column("type", type);
    column("level", level);
    column("message", message);
}

std::vector<MCharacterMessage> MCharacterMessageDao::getMCharacterMessageList(MessageType type) const {
    return select(where(&MCharacterMessage::type, type));
}

void MCharacterMission::columns(Columns& column) {
    column("char_id", char_id);
    column("level", level);
    column("mission_id", mission_id);
}

// The key is cat and level, so if several rows share a mission, the lowest char_id wins, and then
// its lowest level.
MCharacterMission MCharacterMissionDao::selectByMissionId(Id missionId) const {
    return selectFirst(where(&MCharacterMission::mission_id, missionId));
}

// A miss needs no check of its own, because the default record already has char_id 0.
Id MCharacterMissionDao::getCatId(Id missionId) const { return selectByMissionId(missionId).char_id; }

void MCharacterWords::columns(Columns& column) {
    column("word_id", word_id);
    column("char_id", char_id);
    column("word_type", word_type);
    column("message", message);
}

std::vector<MCharacterWords> MCharacterWordsDao::getMCharacterWordsList(CharacterWordsType type, Id charId) const {
    // Both conditions must hold, so lines stored under another char_id are left out even when
    // their type fits.
    return select([=](const MCharacterWords& words) { return words.word_type == type && words.char_id == charId; });
}

}  // namespace DataBase
