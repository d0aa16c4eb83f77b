#pragma once

#include "scenes/mission/MissionOrderListModel.h"
#include "scenes/mission/MissionReward.h"

namespace Scenes {

/// Tells what completed missions have brought: the rewards, then any new missions, then each errand that has opened.
class MissionOrderRewardView : public View<MissionOrderListModel> {
public:
    void showRewardListPopup();

private:
    void showNewMissionPopup();
    /// Announces the opened errands from that one on.
    void showUnlockQuestPopup(std::size_t index = 0);
};

}  // namespace Scenes
