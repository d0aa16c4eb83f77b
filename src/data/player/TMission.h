#pragma once

#include "data/master/MMission.h"

namespace DataBase {

/// An achieved mission still has its reward waiting.
enum class MissionStatus { None, InProgress, Achieved, Completed };

/// How far the player has come with a mission or an order.
struct TMission : Record<TMission> {
    Id mission_id = 0;
    MissionStatus status = MissionStatus::None;
    int progress = 0;
    int is_new = 0;
    UnixTime completed_at = 0;  ///< 0 until the reward has been received

    void columns(Columns& column);
};

using MissionPair = std::pair<MMission, TMission>;
using MissionData = std::tuple<MMission, TMission, std::vector<MMissionReward>>;

class TMissionDao : public PlayerTable<TMissionDao, TMission, &TMission::mission_id> {
public:
    bool isNewMission() const;

    MissionData getMissionData(Id missionId) const;
    /// The player's missions of a type: the open ones, the completed ones, and all.
    std::vector<MissionData> getMissionData(MissionType type) const;
    std::vector<MissionData> getReceivedMissionData(MissionType type) const;
    std::vector<MissionPair> getMissionDataList(MissionType type) const;

    /// The mission whose reward opens a garden field.
    MissionPair selectGrowPointOpenMission(Id growId) const;
    /// The order of the cat's level, once its gauge is full.
    MissionData getMissionDataByCharId(Id charId) const;

private:
    std::vector<MissionData> selectWithRewards(MissionType type, bool isCompleted) const;
};

}  // namespace DataBase
