#pragma once

#include "data/master/MQuest.h"
#include "net/BaseApi.h"

#include <vector>

namespace Network {

enum class MissionApiType { None = 0, List = 1, Complete = 2, Check = 3, CompleteAll = 4 };

/// Lists missions, marks them as seen and completes them, and keeps what the completions brought.
class MissionApi : public MultiApi<MissionApi, MissionApiType> {
public:
    enum class MissionCategoryType { None = 0, Common = 1, Daily = 2 };

    void sendMissionList() { send(ApiType::List, "mission/list"); }
    /// The tutorial has no list to fetch: nothing is read and nothing completes.
    void sendTutorialApi() { apiType_ = ApiType::List; }
    void sendMissionComplete() { send(ApiType::Complete, "mission/complete", {{"mission_id", missionId_}}); }
    void sendTutorialMissionComplete() { loadCanned(ApiType::Complete, "Tutorial/OrderClear.data"); }
    void sendMissionCompleteall() { send(ApiType::CompleteAll, "mission/completeall", {{"category", category_}}); }
    /// Reports the missions of `setMissionIdList` as seen; they keep their new mark until `updateMissionList`.
    void sendMissionCheck();
    void updateMissionList();

    Id getMissionId() const { return missionId_; }
    void setMissionId(Id id) { missionId_ = id; }
    MissionCategoryType getMissionCategoryType() const { return category_; }
    void setMissionCategoryType(MissionCategoryType category) { category_ = category; }
    const std::vector<Id>& getMissionIdList() const { return missionIdList_; }
    void setMissionIdList(std::vector<Id> ids) { missionIdList_ = std::move(ids); }
    const std::vector<Id>& getUpdateMissionList() const { return updateMissionList_; }
    void setUpdateMissionList(std::vector<Id> ids) { updateMissionList_ = std::move(ids); }

    /// Gathers over completions until the home has opened those fields and empties it.
    const std::vector<Id>& getUnlockGrowIds() const { return unlockGrowIds_; }
    void setUnlockGrowIds(std::vector<Id> ids) { unlockGrowIds_ = std::move(ids); }

    // Of the last completion: whether rewards went to the present box, those handed out at once, the errands opened.
    bool getIsMailBox() const { return isMailBox_; }
    void setIsMailBox(bool flag) { isMailBox_ = flag; }
    const std::vector<ValueMap>& getRewardList() const { return rewardList_; }
    void setRewardList(std::vector<ValueMap> rewards) { rewardList_ = std::move(rewards); }
    const std::vector<DataBase::MQuest>& getMQuestList() const { return questList_; }
    void setMQuestList(std::vector<DataBase::MQuest> quests) { questList_ = std::move(quests); }

private:
    void setup(const ValueMap& answer) override;
    void applyCompletions(const ValueMap& answer);
    void applyUnlock(const ValueMap& reward, Id missionId);

    Id missionId_ = 0;
    MissionCategoryType category_ = MissionCategoryType::None;
    std::vector<Id> missionIdList_;
    std::vector<Id> updateMissionList_;
    std::vector<Id> unlockGrowIds_;
    bool isMailBox_ = false;
    std::vector<ValueMap> rewardList_;
    std::vector<DataBase::MQuest> questList_;
};

}  // namespace Network
