#pragma once

#include <set>

#include "data/player/TMission.h"
#include "framework/base/Triad.h"
#include "net/MissionApi.h"

namespace Scenes {

using MissionRecord = DataBase::MissionData;

/// The player's missions by category, which of its lists is shown, and the requests about them.
class MissionOrderListModel : public Model {
public:
    using MissionType = DataBase::MissionType;

    /// Fetches the missions.
    void initModel();
    void finshApi(bool reload);
    /// Builds the lists afresh from the mission table.
    void getData();

    MissionType getMissionType() const { return missionType_; }
    void setMissionType(MissionType type) { missionType_ = type; }
    /// False while the received missions are shown in place of the open ones.
    bool getIsMissionList() const { return isMissionList_; }
    void setIsMissionList(bool flag) { isMissionList_ = flag; }
    /// The row that the player last acted on.
    int getIndex() const { return index_; }
    void setIndex(int row) { index_ = row; }

    /// The list that is shown.
    const std::vector<MissionRecord>& getMissionDataList() const;
    MissionRecord getMissionData(int row) const { return getMissionDataList().at(static_cast<std::size_t>(row)); }
    bool hasNew(MissionType type) const { return !newIds(type).empty(); }

    /// Reports the new missions of the shown category as seen, once for each category.
    void sendMissionCheck();
    void endMissionCheck() { checked_.insert(missionType_); }
    /// Takes the new mark off the missions that were reported as seen.
    void updateMissionList() { Network::MissionApi::getInstance()->updateMissionList(); }

    void sendMissionCompleteOne();
    void sendMissionComplete();
    void sendMissionCompleteAll(Network::MissionApi::MissionCategoryType category);

    Callback<> listCallback;
    Callback<> completeCallback;

private:
    std::vector<Id> newIds(MissionType type) const;

    MissionType missionType_ = MissionType::Normal;
    bool isMissionList_ = true;
    int index_ = 0;
    std::map<MissionType, std::vector<MissionRecord>> open_{
        {MissionType::Normal, {}}, {MissionType::Daily, {}}, {MissionType::Order, {}}};
    std::vector<MissionRecord> received_;
    std::set<MissionType> checked_;
};

}  // namespace Scenes
