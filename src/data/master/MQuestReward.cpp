/*
 * Looks up what an errand can bring home, by errand, cat or object. Both list getters start from
 * selectByQuestId, drop the rows bound to a cat and split the rest at one object id, so a row is
 * never in both lists.
 */
#include "data/master/MQuestReward.h"

#include "data/Query.h"

namespace DataBase {

namespace {

// The bound itself falls in the upper list: object 4999 is a common reward, 5000 an equipment
// material.
constexpr Id kFirstEquipMaterialId = 5000;

}  // namespace

void MQuestReward::columns(Columns& column) {
    column("quest_id", quest_id);
    column("object_type", object_type);
    column("object_id", object_id);
    column("object_num", object_num);
    column("char_id", char_id);
    column("rate", rate);
}

std::vector<MQuestReward> MQuestRewardDao::selectByQuestId(Id questId) const {
    return select(where(&MQuestReward::quest_id, questId));
}

std::vector<MQuestReward> MQuestRewardDao::getCommonRewardList(Id questId) const {
    return keepIf(selectByQuestId(questId), [](const MQuestReward& reward) {
        return reward.char_id == 0 && reward.object_id < kFirstEquipMaterialId;
    });
}

std::vector<MQuestReward> MQuestRewardDao::getEquipMaterialRewardList(Id questId) const {
    return keepIf(selectByQuestId(questId), [](const MQuestReward& reward) {
        return reward.char_id == 0 && reward.object_id >= kFirstEquipMaterialId;
    });
}

// A charId of 0 matches the rows open to any team, since that is the value they store.
MQuestReward MQuestRewardDao::getRewardByCharId(Id questId, Id charId) const {
    return selectFirst(
        [=](const MQuestReward& reward) { return reward.quest_id == questId && reward.char_id == charId; });
}

bool MQuestRewardDao::isCharReward(Id questId, Id objectId) const {
    return find([=](const MQuestReward& reward) {
               return reward.quest_id == questId && reward.object_id == objectId && reward.char_id != 0;
           }) != nullptr;
}

}  // namespace DataBase
