/*
 * Writes server answers and local gains into the player's tables. Whole lists replace a table,
 * which is found by the list's name; single changes take a copy of a row, alter it and hand it
 * back, without which the table would not change. The user record is separate: apart from
 * replaceTablesAndUser and refreshCoins, the functions here leave it to the caller to update it.
 */
#include "net/TableUpdates.h"

#include "data/UserData.h"
#include "data/master/MConstant.h"
#include "data/player/TCharacter.h"
#include "data/player/TCostume.h"
#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TGrow.h"
#include "data/player/TItem.h"
#include "data/player/TMessage.h"
#include "data/player/TMission.h"
#include "data/player/TPresent.h"
#include "data/player/TStory.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Network {
namespace {

using namespace DataBase;

template <class Dao>
void reset(const ValueVector& rows) {
    Dao::getInstance()->resetEntities(rows);
}

// Maps the name of an answer's list to the table it fills. A name that is not in the map makes
// at() throw, so a new list needs its entry here first.
void resetTable(std::string_view list, const ValueVector& rows) {
    static const std::map<std::string_view, void (*)(const ValueVector&)> kTables = {
        {"characters", reset<TCharacterDao>}, {"costume", reset<TCostumeDao>},  {"equips", reset<TEquipDao>},
        {"foods", reset<TFoodDao>},           {"grows", reset<TGrowDao>},       {"items", reset<TItemDao>},
        {"messages", reset<TMessageDao>},     {"missions", reset<TMissionDao>}, {"presents", reset<TPresentDao>},
        {"storys", reset<TStoryDao>},
    };
    kTables.at(list)(rows);
}

// The member pointers choose the id and number columns, so one body serves items, food and
// presents.
template <class Dao, class Row, class Count>
void add(Id Row::*key, Count Row::*owned, Id id, std::int64_t count) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    Row row = Dao::getInstance()->selectById(id);
    // The id is set again because a row that did not exist yet would not carry it.
    row.*key = id;
    // The inner clamp keeps an extreme count from overflowing the sum, the outer one keeps the
    // stock between 0 and 2147483647. Owning 5, a count of -8 leaves 0 and a count of 3 gives 8.
    row.*owned = static_cast<Count>(std::clamp<std::int64_t>(row.*owned + std::clamp(count, -kMost, kMost), 0, kMost));
    Dao::getInstance()->updateEntity(row);
}

}  // namespace

void replaceTables(const ValueMap& answer, std::initializer_list<std::string_view> lists) {
    for (const std::string_view list : lists) {
        if (carriesList(answer, list)) resetTable(list, getDataVec(answer, list));
    }
}

void replaceTablesAndUser(const ValueMap& answer, std::initializer_list<std::string_view> lists) {
    // The tables go first, because the user record is updated from them.
    replaceTables(answer, lists);
    CommonData::UserData::getInstance()->updateUserData();
}

void emptyTables(std::initializer_list<std::string_view> lists) {
    for (const std::string_view list : lists) resetTable(list, {});
}

void addItem(Id itemId, std::int64_t count) { add<TItemDao>(&TItem::item_id, &TItem::item_num, itemId, count); }

void addFood(Id foodId, std::int64_t count) { add<TFoodDao>(&TFood::food_id, &TFood::food_num, foodId, count); }

void addPresent(Id presentId, std::int64_t count) {
    add<TPresentDao>(&TPresent::present_id, &TPresent::present_num, presentId, count);
}

// The row is built afresh and not read first, so fields other than these two get their defaults.
void markStory(Id storyId, bool isNew) {
    TStory story;
    story.story_id = storyId;
    story.is_new = isNew ? 1 : 0;
    TStoryDao::getInstance()->updateEntity(story);
}

void changeCat(Id charId, const std::function<void(TCharacter&)>& change) {
    auto* cats = TCharacterDao::getInstance();
    // Without this check the update would make a row for a cat that the player does not have.
    if (!cats->isById(charId)) return;
    TCharacter cat = cats->selectById(charId);
    change(cat);
    cats->updateEntity(cat);
}

// A currency without an item row keeps the amount that the user record already holds; it is not
// set to zero.
void refreshCoins() {
    const auto* items = TItemDao::getInstance();
    auto* user = CommonData::UserData::getInstance();
    const Id tollCoin = MConstantDao::getInstance()->getTollCoinId();
    const Id freeCoin = MConstantDao::getInstance()->getFreeCoinId();
    if (items->isById(tollCoin)) user->setTollCoin(items->selectById(tollCoin).item_num);
    if (items->isById(freeCoin)) user->setFreeCoin(items->selectById(freeCoin).item_num);
}

}  // namespace Network
