/*
 * Posts changes to one cat's outfit or costume, or the choice of favourite, and stores them
 * locally when the answer arrives. Nothing is read from the answer: `setup` applies the values
 * that the setters left in this object, so those must stay as they were sent until it runs.
 */
#include "net/CatListApi.h"

#include "data/UserData.h"
#include "data/player/TCharacter.h"
#include "net/RequestFields.h"
#include "net/TableUpdates.h"
#include "util/JsonConverter.h"

#include <array>

namespace Network {

namespace {

using DataBase::TCharacter;

// The numbers go out as each piece's "type", so they are part of the request format.
enum class Slot { Weapon = 1, Head = 2, Body = 3 };

std::string pieceJson(Slot slot, Id serialId) {
    return Util::JsonConverter::strFrom({{"serial_id", std::to_string(serialId)}, {"type", slot}});
}

void dress(Id charId, const TCharacter& outfit) {
    changeCat(charId, [&outfit](TCharacter& cat) {
        cat.equip_weapon = outfit.equip_weapon;
        cat.equip_head = outfit.equip_head;
        cat.equip_body = outfit.equip_body;
    });
}

}  // namespace

void CatListApi::sendCharEquip() {
    const std::array pieces{pieceJson(Slot::Weapon, character_.equip_weapon),
                            pieceJson(Slot::Head, character_.equip_head), pieceJson(Slot::Body, character_.equip_body)};
    send(ApiType::CharEquip, "char/equip", {{"char_id", charId_}, {"equips", jsonList(pieces)}});
}

void CatListApi::sendCharCostume() {
    send(ApiType::CharCostume, "char/costume", {{"char_id", charId_}, {"costume_id", costumeId_}});
}

void CatListApi::setup(const ValueMap&) {
    switch (apiType_) {
        case ApiType::AlbumFavorite: CommonData::UserData::getInstance()->setFavoriteCharId(charId_); break;
        case ApiType::CharEquip: dress(charId_, character_); break;
        case ApiType::RemoveEquip: dress(charId_, TCharacter()); break;
        case ApiType::CharCostume: changeCat(charId_, [this](TCharacter& cat) { cat.costume_id = costumeId_; }); break;
        case ApiType::None: break;
    }
    // The type is cleared before the callback runs, because the callback may start the next call
    // and set a new one.
    completedCallback(std::exchange(apiType_, ApiType::None));
}

}  // namespace Network
