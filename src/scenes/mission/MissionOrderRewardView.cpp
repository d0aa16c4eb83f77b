/*
 * Leads the player through a chain of popups, each opened from the callback of the one before. The
 * reward list is built from the shared MissionApi, which must already hold the answer. Its button
 * goes to the mission notice or straight to the opened quests, which are shown one at a time by
 * index.
 */
#include "scenes/mission/MissionOrderRewardView.h"

#include <algorithm>

#include "framework/Prelude.h"
#include "framework/popup/PopupThumbNode.h"
#include "framework/popup/RewardListPopup.h"

namespace Scenes {
namespace {

using Network::MissionApi;

bool leadsToNewMission(const ValueMap& reward) {
    return DataBase::MMissionDao::getInstance()->isNeedMissionId(UtilTool::getInt64(reward, "mission_id"));
}

}  // namespace

void MissionOrderRewardView::showRewardListPopup() {
    const auto& rewards = MissionApi::getInstance()->getRewardList();
    const bool isBoxed = MissionApi::getInstance()->getIsMailBox();
    // One flag sets both marks, so rewards in the mail box count as left over and as past the
    // limit.
    ReceivedRewards received{.title = "以下の報酬を受取りました", .isAnyLeft = isBoxed, .isOverLimit = isBoxed};
    for (const ValueMap& entry : rewards) {
        const MissionReward reward(static_cast<Define::ObjectType>(UtilTool::getInt(entry, "object_type", -1)),
                                   UtilTool::getInt64(entry, "object_id"), UtilTool::getInt64(entry, "object_num"));
        received.lines.push_back({reward.createPicture(), reward.text()});
    }
    PopupNode* popup = createRewardListPopup(received);
    owner()->addChild(popup);

    // hasNewMission is worked out here and not at the tap, so a later change to the API's list
    // can't alter which popup follows.
    popup->btnCenterCallback = [this, popup, hasNewMission = std::ranges::any_of(rewards, leadsToNewMission)] {
        popup->closePopup();
        hasNewMission ? showNewMissionPopup() : showUnlockQuestPopup();
    };
}

void MissionOrderRewardView::showNewMissionPopup() {
    PopupNode* popup = PopupNode::createNotice("", Define::MissionOrder::ADDED_MISSION);
    popup->closedCallback = [this] { showUnlockQuestPopup(); };
    owner()->addChild(popup);
}

void MissionOrderRewardView::showUnlockQuestPopup(std::size_t index) {
    const auto& opened = MissionApi::getInstance()->getMQuestList();
    // Ends the chain and covers an empty list: with two quests, 0 and 1 show a popup and 2
    // returns.
    if (index >= opened.size()) return;

    const DataBase::MQuest& quest = opened[index];
    auto* popup = PopupThumbOneBtnNode::createNode();
    // The count of 1 only fills the constructor; the image path doesn't use it.
    popup->showImg(MissionReward(Define::ObjectType::Quest, quest.quest_id, 1).unlockImage("l"),
                   fmt::format("オツカイエリア「{}」が\n解放されました。", quest.title), Sound::SE_EVENT_ORDER);
    popup->showShine1Effect();
    popup->onDecided = whileAlive([this, index] { showUnlockQuestPopup(index + 1); });
    addToScene(popup, ZOrder::kMenuPopup);
}

}  // namespace Scenes
