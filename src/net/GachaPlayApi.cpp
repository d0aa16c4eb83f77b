/*
 * Sends a draw and prepares its prizes: each is merged with its master row, marked as new or not,
 * and put in order for the show. listRewards fills rewardList_ and isMailBox afresh for each
 * answer, with orderByRarityAsc picking the front prize and orderByRarityDesc arranging the rest.
 */
#include "net/GachaPlayApi.h"

#include "data/master/MEquip.h"
#include "data/master/MGacha.h"
#include "data/player/TEquip.h"
#include "net/GachaListApi.h"
#include "net/Reporting.h"
#include "net/StoredKeys.h"
#include "net/TableUpdates.h"

#include <algorithm>

namespace Network {

namespace {

using namespace DataBase;

std::int64_t rarityOf(const Value& reward) { return getDataLL(reward.asValueMap(), "rarity"); }
Id equipIdOf(const Value& reward) { return getDataLL(reward.asValueMap(), "equip_id"); }

}  // namespace

bool orderByRarityAsc(const Value& left, const Value& right) {
    // The sides are crossed for the rarity but not for the id, so rarity 5 comes before rarity 3,
    // while among equals the lower id leads.
    return std::pair(rarityOf(right), equipIdOf(left)) < std::pair(rarityOf(left), equipIdOf(right));
}

bool orderByRarityDesc(const Value& left, const Value& right) {
    return std::pair(rarityOf(left), equipIdOf(left)) < std::pair(rarityOf(right), equipIdOf(right));
}

void GachaPlayApi::sendApi(int gachaId, int paymentType, int playTimes) {
    send("gacha/play", {{"gacha_id", gachaId}, {"payment_id", paymentType}, {"play_times", playTimes}});
}

void GachaPlayApi::setup(const ValueMap& answer) {
    const Id gachaId = getDataLL(getParams(), "gacha_id");
    const std::string title = MGachaDao::getInstance()->selectById(gachaId).title;
    trackOutsideTutorial(TrackType::Gacha, title + getDataStr(getParams(), "play_times"), std::to_string(gachaId));

    // What is new shows only before the prizes join the table.
    listRewards(getDataVec(answer, "rewards"));
    replaceTablesAndUser(answer, {"items", "equips"});
    // An answer without prizes drew nothing, and the free draw of the day is still there.
    const bool isFreeDraw = getDataInt(getParams(), "payment_id") == GachaPayment::kDayFree;
    if (isFreeDraw && carriesList(answer, "rewards")) storeFreeGachaPlayTime();
    completedCallback();
}

void GachaPlayApi::listRewards(const ValueVector& rewards) {
    rewardList_.clear();
    isMailBox = false;
    for (const Value& entry : rewards) {
        ValueMap reward = entry.asValueMap();
        const Id equipId = getDataInt(reward, "object_id");
        // The table does not change during the loop, so two copies of an unowned piece in one draw
        // both count as new.
        reward["isNew"] = TEquipDao::getInstance()->countById(equipId) < 1;
        isMailBox |= getDataInt(reward, "is_mailbox") == 1;
        // Where both have a key, the master row's value replaces the answer's.
        for (const auto& [key, value] : MEquipDao::getInstance()->selectById(equipId).toValueMap()) reward[key] = value;
        rewardList_.emplace_back(std::move(reward));
    }

    // The second sort starts after the first element, which an empty list lacks.
    if (rewardList_.empty()) return;
    // Rarities 3, 5, 4, 5 become 5, 5, 4, 3 here, and 5, 3, 4, 5 after the second sort.
    std::ranges::stable_sort(rewardList_, orderByRarityAsc);
    std::stable_sort(rewardList_.begin() + 1, rewardList_.end(), orderByRarityDesc);
}

}  // namespace Network
