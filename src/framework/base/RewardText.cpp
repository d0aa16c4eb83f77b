// How a reward reads on screen.

#include "data/master/MConstant.h"
#include "data/master/MEquip.h"
#include "data/master/MFood.h"
#include "data/master/MGrow.h"
#include "data/master/MItem.h"
#include "data/master/MPresent.h"
#include "data/master/MQuest.h"
#include "data/master/MStory.h"
#include "framework/base/Coins.h"
#include "framework/base/UtilScene.h"

namespace Util {

using namespace DataBase;
using Define::ObjectType;

namespace {

// Each type has its own table, so an id means something only together with its type. Stories,
// quests and grow entries come in brackets, and a type not listed gives an empty name.
std::string nameOf(ObjectType type, Id id) {
    switch (type) {
        case ObjectType::Item: return MItemDao::getInstance()->selectById(id).name;
        case ObjectType::Equip: return MEquipDao::getInstance()->selectById(id).name;
        case ObjectType::Food: return MFoodDao::getInstance()->selectById(id).name;
        case ObjectType::Present: return MPresentDao::getInstance()->selectById(id).name;
        case ObjectType::Story: return "ストーリー「" + MStoryDao::getInstance()->selectById(id).title + "」";
        case ObjectType::Quest: return "オツカイ「" + MQuestDao::getInstance()->selectById(id).title + "」";
        case ObjectType::Grow: return "「" + MGrowDao::getInstance()->selectById(id).name + "」";
        default: return {};
    }
}

std::string countOf(ObjectType type, Id id, std::int64_t count) {
    // The item table is read for items alone, because the id of another type belongs to another
    // table.
    const ItemType itemType = type == ObjectType::Item ? MItemDao::getInstance()->selectById(id).type : ItemType::None;
    if (itemType == ItemType::GachaTicket) return Scenes::ticketText(count);
    // Whatever is neither a ticket nor a currency gets the cross: two pieces of equipment read
    // "×2", while three gacha tickets read "3枚".
    if (itemType != ItemType::Currency) return "×" + Scenes::countText(count);
    if (id == MConstantDao::getInstance()->getTollCoinId()) return Scenes::tollCoinText(count);
    if (id == MConstantDao::getInstance()->getFreeCoinId()) return Scenes::freeCoinText(count);
    // A currency with any other id shows no count.
    return {};
}

}  // namespace

// Name and count are joined without a space: an equip named "Hat" with a count of 2 gives "Hat×2",
// or "×2" when withName is false.
std::string UtilScene::getDispItemNameNum(ObjectType type, Id id, std::int64_t count, bool withName, bool withCount) {
    if (type == ObjectType::None) return {};
    return (withName ? nameOf(type, id) : "") + (withCount ? countOf(type, id, count) : "");
}

}  // namespace Util
