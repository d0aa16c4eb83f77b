#pragma once

#include "scenes/mission/MissionOrderRewardView.h"

namespace Scenes {

/// Shows a mission in progress, with a button that leads to where it can be advanced.
class MissionOrderDetailView : public MissionOrderRewardView {
public:
    /// Opens nothing for a mission that is achieved or received.
    void showMissionOrderDetail(int row);

    /// Closes the whole missions popup.
    Callback<> closeListCallback;

private:
    static void setRewards(Node* content, const std::vector<DataBase::MMissionReward>& rewards);
    static void setRewardInfo(Node* content, Node* slot, const MissionReward& reward);
    void setJump(PopupNode* popup, const DataBase::MMission& mission);
};

}  // namespace Scenes
