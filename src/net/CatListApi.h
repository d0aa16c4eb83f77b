#pragma once

#include "data/player/TCharacter.h"
#include "net/BaseApi.h"

namespace Network {

enum class CatListApiType { None = 0, AlbumFavorite = 1, CharEquip = 2, CharCostume = 3, RemoveEquip = 4 };

/// Dresses a cat and picks the favourite. It also carries the cat and the tab that the cat detail screen opens on.
class CatListApi : public MultiApi<CatListApi, CatListApiType> {
public:
    enum class DetailType { Profile = 0, Costume = 1, Equip = 2, Album = 3, Still = 4 };

    // All of these are about the cat of `setCharId`.
    void sendAlbumFavorite() { send(ApiType::AlbumFavorite, "album/favorite", {{"char_id", charId_}}); }
    /// Puts on the three pieces of `setTCharacter`.
    void sendCharEquip();
    void sendTutorialCharEquip() { loadCanned(ApiType::CharEquip, "Tutorial/Empty.data"); }
    void sendRemoveEquip() { send(ApiType::RemoveEquip, "char/equip", {{"char_id", charId_}, {"equips", "[]"}}); }
    void sendCharCostume();

    Id getCharId() const { return charId_; }
    void setCharId(Id id) { charId_ = id; }
    const DataBase::TCharacter& getTCharacter() const { return character_; }
    void setTCharacter(const DataBase::TCharacter& character) { character_ = character; }
    Id getCostumeId() const { return costumeId_; }
    void setCostumeId(Id id) { costumeId_ = id; }
    DetailType getDetailType() const { return detailType_; }
    void setDetailType(DetailType type) { detailType_ = type; }

private:
    void setup(const ValueMap& answer) override;

    Id charId_ = 0;
    DataBase::TCharacter character_;
    Id costumeId_ = 0;
    DetailType detailType_ = DetailType::Profile;
};

}  // namespace Network
