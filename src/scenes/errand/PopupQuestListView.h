#pragma once

#include "scenes/errand/PopupQuestMemberListView.h"

namespace Scenes {

/// The pages of the set-up popup: the area's errands, an errand's rewards, the cats, and the team before it leaves.
class PopupQuestListView : public PopupQuestMemberListView {
public:
    void initView() override;
    void createPopupQuestList();
    void createPopupReward();
    void createPopupQuestConfirm();

    Callback<void(Id questId)> selectQuestCallback;
    Callback<void(Id questId)> questRewardCallback;
    /// Back from the rewards.
    Callback<> reopenCallback;
    Callback<> backToMemberCallback;
    Callback<> startQuestCallback;
    Callback<> closeCallback;

private:
    Node* createRow(const DataBase::MQuest& quest);
    void explainLock(Id questId);
};

}  // namespace Scenes
