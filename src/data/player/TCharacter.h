#pragma once

#include "data/master/MCharacter.h"

namespace DataBase {

/// A cat as the player has it.
struct TCharacter : Record<TCharacter> {
    Id char_id = 0;
    std::int64_t atk = 0;
    int level = 0;
    int friendly = 0;
    Id costume_id = 0;
    Id equip_head = 0;  ///< this and the next two are serial ids, 0 for nothing
    Id equip_body = 0;
    Id equip_weapon = 0;
    UnixTime start_at = 0;  ///< of its visit to the garden
    UnixTime end_at = 0;
    int is_new = 0;
    UnixTime stroke_at = 0;
    Id message_id = 0;
    Id quest_id = 0;  ///< not 0 while it is away on an errand
    int is_appear = 0;

    void columns(Columns& column);
    bool wears(Id serialId) const {
        return equip_head == serialId || equip_body == serialId || equip_weapon == serialId;
    }
};

using CharData = std::pair<MCharacter, TCharacter>;

class TCharacterDao : public PlayerTable<TCharacterDao, TCharacter, &TCharacter::char_id> {
public:
    /// Skips the records whose "status" reports a failure.
    void updateEntities(const ValueVector& records) override;

    CharData getCharData(Id charId) const;
    /// Every cat there is, whether the player has met it or not.
    std::vector<CharData> getCatListCharData() const;
    /// The same without the navigator.
    std::vector<CharData> getQuestCharData() const;
    /// The last cat that wears the piece.
    TCharacter selectByEquipSerialId(Id serialId) const;
    /// The first cat that wears the piece.
    CharData getEquipCharData(Id serialId) const;
    /// The strength of all that the cat wears.
    std::int64_t getAtk(Id charId) const;
    /// A cat is unlocked once its first episode has been read; the navigator always is.
    bool isOpenChar(Id charId) const;

private:
    std::vector<CharData> withPlayerRows(const std::vector<MCharacter>& cats) const;
};

}  // namespace DataBase
