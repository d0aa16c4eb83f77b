/*
 * Maps missions and their rewards to records and searches them both ways: from a mission to its
 * rewards, and from an errand or garden field back to the reward that unlocks it. Missions form
 * chains, in which need_mission_id points to the one before.
 */
#include "data/master/MMission.h"

#include "data/Query.h"

namespace DataBase {

void MMission::columns(Columns& column) {
    column("mission_id", mission_id);
    column("category", category);
    column("weekday", weekday);
    column("title", title);
    column("description", description);
    column("condition_type", condition_type);
    column("condition_filter", condition_filter);
    column("condition_value", condition_value);
    column("need_mission_id", need_mission_id);
    column.date("start_at", start_at);
    column.date("end_at", end_at);
    // This must come after both date columns, as it works on the values they filled in. A start of
    // 0 with an end of 500 becomes 0 and 0.
    if (start_at == 0) {
        end_at = 0;
    }
}

MMission MMissionDao::getMissionByCategory(Id missionId, MissionType type) const {
    const MMission mission = selectById(missionId);
    return mission.category == type ? mission : MMission();
}

bool MMissionDao::isNeedMissionId(Id missionId) const {
    // The search is for a row that names missionId as its predecessor, not for the predecessor of
    // missionId. An id of 0 would match the missions that have none.
    return find(where(&MMission::need_mission_id, missionId)) != nullptr;
}

void MMissionReward::columns(Columns& column) {
    column("mission_id", mission_id);
    column("object_type", object_type);
    column("object_id", object_id);
    column("object_num", object_num);
}

std::vector<MMissionReward> MMissionRewardDao::selectByMissionId(Id missionId) const {
    return select(where(&MMissionReward::mission_id, missionId));
}

MMissionReward MMissionRewardDao::getQuestMMissionReward(Id questId) const {
    return selectByObject(ObjectType::Quest, questId);
}

MMissionReward MMissionRewardDao::selectMissionRewardByGrow(Id growId) const {
    return selectByObject(ObjectType::Grow, growId);
}

MMissionReward MMissionRewardDao::selectByObject(ObjectType type, Id objectId) const {
    // The type has to match along with the id, since errand 7 and field 7 share a number. The
    // mission is not known here, so the full key cannot be used, and the first match is returned.
    return selectFirst(
        [=](const MMissionReward& reward) { return reward.object_type == type && reward.object_id == objectId; });
}

}  // namespace DataBase
