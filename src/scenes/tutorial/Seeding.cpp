/*
 * Writes rows into the player's tables with ids, costs and amounts looked up in the master data,
 * so the tutorial's content is chosen by constants and not fixed here. Functions that change what
 * the player holds as food or coins also refresh UserData, and those that set coins update the
 * header as well. Some rows are written by more than one function, because a tutorial that is
 * resumed begins with emptied tables.
 */
#include "scenes/tutorial/Seeding.h"

#include "data/UserData.h"
#include "data/master/MConstant.h"
#include "data/master/MQuest.h"
#include "data/player/TEquip.h"
#include "data/player/TFood.h"
#include "data/player/TItem.h"
#include "data/player/TMission.h"
#include "data/player/TPresent.h"
#include "data/player/TStory.h"
#include "framework/bars/HeaderLayer.h"

namespace Scenes::Tutorial {
namespace {

using namespace DataBase;

constexpr Id kFirstQuest = 1;

Id constant(const std::string& key) { return MConstantDao::getInstance()->getInt64Value(key); }

void reloadUser() { CommonData::UserData::getInstance()->updateUserData(); }

// The count is handed over as the whole amount held and nothing is added to an earlier one. It is
// narrowed to int, so it must fit.
void setItem(Id itemId, std::int64_t count) {
    TItemDao::getInstance()->updateEntity({.item_id = itemId, .item_num = static_cast<int>(count)});
}

// Works for food and present materials alike, since both carry item_id and item_num. The cost is
// set as the number of free coins.
template <class Material>
void setRecipeNeeds(const std::vector<Material>& materials, std::int64_t cost) {
    for (const Material& material : materials) setItem(material.item_id, material.item_num);
    setItem(MConstantDao::getInstance()->getFreeCoinId(), cost);
    reloadUser();
    HeaderManager::updateHeader();
}

void markFirstStoryRead() {
    TStoryDao::getInstance()->updateEntity(
        {.story_id = MStoryDao::getInstance()->selectByCharIdLimit1(tutorialCatId()).story_id});
}

// Returns the master row because callers need its condition: condition_filter is used as the
// present's id and condition_value as how many are wanted.
MMission placeOrder() {
    const MMission order = MMissionDao::getInstance()->selectById(constant("tutorial.mission_id"));
    TMissionDao::getInstance()->updateEntity(
        {.mission_id = order.mission_id, .status = MissionStatus::InProgress, .is_new = 1});
    return order;
}

}  // namespace

Id tutorialCatId() { return constant("tutorial.char_id"); }

void registFoodMaterial() {
    const Id foodId = constant("tutorial.food_id");
    setRecipeNeeds(MFoodMaterialDao::getInstance()->selectByFoodId(foodId),
                   MFoodDao::getInstance()->selectById(foodId).cost);
}

void registFood() {
    TFoodDao::getInstance()->updateEntity({.food_id = constant("tutorial.food_id"), .food_num = 1});
    reloadUser();
}

void registGachaTicket() { setItem(MItemDao::getInstance()->selectByGachaTicket().item_id, 1); }

void registStory() {
    markFirstStoryRead();
    TCharacterDao::getInstance()->updateEntity({.char_id = tutorialCatId()});
}

// The fixed serial_id means that a second call, as on resuming after the gacha, addresses the same
// piece of equipment instead of adding another.
void registEquip() {
    const Id equipId = constant("tutorial.gacha.equip_id");
    TEquipDao::getInstance()->updateEntity(
        {.serial_id = 1, .equip_id = equipId, .level = 1, .atk = MEquipDao::getInstance()->selectById(equipId).atk});
}

void registQuickFinishCoins() {
    setItem(MConstantDao::getInstance()->getTollCoinId(), MQuestDao::getInstance()->selectById(kFirstQuest).cost);
    reloadUser();
    HeaderManager::updateHeader();
}

void registPresentMaterial() {
    const Id presentId = placeOrder().condition_filter;
    setRecipeNeeds(MPresentMaterialDao::getInstance()->selectByPresentId(presentId),
                   MPresentDao::getInstance()->selectById(presentId).cost);
}

// Writes the story and the order again, so it does not depend on registPresentMaterial having run
// since the last login. With a condition_filter of 7 and a condition_value of 2, the player would
// get two of present 7.
void registOrderPresent() {
    markFirstStoryRead();
    const MMission order = placeOrder();
    TPresentDao::getInstance()->updateEntity(
        {.present_id = order.condition_filter, .present_num = static_cast<int>(order.condition_value)});

    // Starts from the stored row so that fields not set below keep their values.
    TCharacter cat = TCharacterDao::getInstance()->selectById(tutorialCatId());
    cat.char_id = tutorialCatId();
    cat.atk = 0;
    // The level must be set before the next line, which uses it to look up the matching
    // friendliness.
    cat.level = MCharacterMissionDao::getInstance()->selectByMissionId(order.mission_id).level;
    cat.friendly = MCharacterLevelDao::getInstance()->selectById(cat.level).friendly;
    cat.is_new = 0;
    TCharacterDao::getInstance()->updateEntity(cat);
}

}  // namespace Scenes::Tutorial
