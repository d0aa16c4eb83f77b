#pragma once

#include "data/Table.h"

namespace DataBase {

/// The messages that the game looks up itself; the server picks those of the other types.
enum class MessageType { Unknown = 0, Ad = 4 };

/// When a cat in the garden says a line.
enum class CharacterWordsType { Unknown, Common, Noon, Evening, Night, Rare, Uncommon };

/// A cat.
struct MCharacter : Record<MCharacter> {
    Id char_id = 0;
    std::string name;
    std::string description;
    std::string birthday;
    int height = 0;
    std::string actor;
    Id costume_id = 0;  ///< the one it starts with
    std::int64_t word_interval = 0;
    Id list_voice_id1 = 0;
    Id list_voice_id2 = 0;
    Id list_voice_id3 = 0;
    std::string breed;

    void columns(Columns& column);
};

class MCharacterDao : public MasterTable<MCharacterDao, MCharacter, &MCharacter::char_id> {
public:
    std::vector<MCharacter> selectAllExceptNavi() const;
};

/// The friendliness that fills the gauge at a level.
struct MCharacterLevel : Record<MCharacterLevel> {
    int level = 0;
    int friendly = 0;

    void columns(Columns& column);
};

class MCharacterLevelDao : public MasterTable<MCharacterLevelDao, MCharacterLevel, &MCharacterLevel::level> {};

/// A message that a cat can send.
struct MCharacterMessage : Record<MCharacterMessage> {
    Id message_id = 0;
    Id char_id = 0;
    MessageType type = MessageType::Unknown;
    int level = 0;
    std::string message;

    void columns(Columns& column);
};

class MCharacterMessageDao
    : public MasterTable<MCharacterMessageDao, MCharacterMessage, &MCharacterMessage::message_id> {
public:
    std::vector<MCharacterMessage> getMCharacterMessageList(MessageType type) const;
};

/// The order that a cat places at a level.
struct MCharacterMission : Record<MCharacterMission> {
    Id char_id = 0;
    int level = 0;
    Id mission_id = 0;

    void columns(Columns& column);
};

class MCharacterMissionDao : public MasterTable<MCharacterMissionDao, MCharacterMission, &MCharacterMission::char_id,
                                                &MCharacterMission::level> {
public:
    MCharacterMission selectByMissionId(Id missionId) const;
    /// 0 for a mission that is no cat's order.
    Id getCatId(Id missionId) const;
};

/// A line for a cat's speech balloon.
struct MCharacterWords : Record<MCharacterWords> {
    Id word_id = 0;
    Id char_id = 0;
    CharacterWordsType word_type = CharacterWordsType::Unknown;
    std::string message;

    void columns(Columns& column);
};

class MCharacterWordsDao : public MasterTable<MCharacterWordsDao, MCharacterWords, &MCharacterWords::word_id> {
public:
    std::vector<MCharacterWords> getMCharacterWordsList(CharacterWordsType type, Id charId) const;
};

}  // namespace DataBase
