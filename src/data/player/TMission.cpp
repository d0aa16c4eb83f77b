/*
 * Joins the player's mission rows to their master rows and, where asked, to their rewards. The
 * type of a mission is known only to the master row, so the lists by type look it up for the
 * player's rows. Orders of cats and missions that open garden fields are first traced to a mission
 * id and then read in the same way.
 */
#include "data/player/TMission.h"

#include "data/Query.h"
#include "data/player/TCharacter.h"

namespace DataBase {

void TMission::columns(Columns& column) {
    column("mission_id", mission_id);
    column("status", status);
    column("progress", progress);
    column("is_new", is_new);
    column("completed_at", completed_at);
}

bool TMissionDao::isNewMission() const {
    return find([](const TMission& mission) { return mission.is_new != 0; }) != nullptr;
}

MissionData TMissionDao::getMissionData(Id missionId) const {
    return {MMissionDao::getInstance()->selectById(missionId), selectById(missionId),
            MMissionRewardDao::getInstance()->selectByMissionId(missionId)};
}

std::vector<MissionData> TMissionDao::getMissionData(MissionType type) const { return selectWithRewards(type, false); }

std::vector<MissionData> TMissionDao::getReceivedMissionData(MissionType type) const {
    return selectWithRewards(type, true);
}

std::vector<MissionPair> TMissionDao::getMissionDataList(MissionType type) const {
    const auto withMaster = [type](const TMission& row) {
        return MissionPair(MMissionDao::getInstance()->getMissionByCategory(row.mission_id, type), row);
    };
    // The type can be checked only after the join. Pairs whose master row is of another type are
    // dropped, and open and completed missions both stay.
    return keepIf(mapRows(selectAll(), withMaster),
                  [type](const MissionPair& mission) { return mission.first.category == type; });
}

MissionPair TMissionDao::selectGrowPointOpenMission(Id growId) const {
    // The way leads backwards, from the field to the reward that opens it and from there to the
    // mission.
    const Id missionId = MMissionRewardDao::getInstance()->selectMissionRewardByGrow(growId).mission_id;
    return {MMissionDao::getInstance()->selectById(missionId), selectById(missionId)};
}

MissionData TMissionDao::getMissionDataByCharId(Id charId) const {
    const TCharacter cat = TCharacterDao::getInstance()->selectById(charId);
    // The gauge is full once it reaches the value of the cat's present level: with 100 needed, 99
    // returns an empty result and 100 goes on to the order.
    if (cat.friendly < MCharacterLevelDao::getInstance()->selectById(cat.level).friendly) {
        return {};
    }
    return getMissionData(MCharacterMissionDao::getInstance()->selectById(cat.char_id, cat.level).mission_id);
}

std::vector<MissionData> TMissionDao::selectWithRewards(MissionType type, bool isCompleted) const {
    std::vector<MissionData> missions;
    for (const TMission& row : selectAll()) {
        // Completion goes by the time and not by the status, so an achieved mission whose reward
        // is still waiting counts as open.
        if ((row.completed_at != 0) == isCompleted &&
            MMissionDao::getInstance()->selectById(row.mission_id).category == type) {
            missions.push_back(getMissionData(row.mission_id));
        }
    }
    return missions;
}

}  // namespace DataBase
