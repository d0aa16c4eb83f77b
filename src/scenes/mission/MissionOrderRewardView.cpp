#include "scenes/mission/MissionOrderRewardView.h"

#include <algorithm>

#include "framework/Prelude.h"
#include "framework/anim/SSEffectNode.h"
#include "framework/popup/PopupThumbNode.h"
#include "framework/widgets/Lists.h"
#include "framework/widgets/ThumbManager.h"

namespace Scenes {
namespace {

using Network::MissionApi;

constexpr float kRowsInView = 2.5f;

bool leadsToNewMission(const ValueMap& reward) {
    return DataBase::MMissionDao::getInstance()->isNeedMissionId(UtilTool::getInt64(reward, "mission_id"));
}

std::string nothingReceivedText() {
    std::string text = "受け取れなかったプレゼントがあります。\n";
    if (MissionApi::getInstance()->getIsMailBox()) {
        text += "\n所持数の上限を超えるアイテムは\nプレゼントボックスに残ります。";
    }
    return text;
}

}  // namespace

void MissionOrderRewardView::showRewardListPopup() {
    const auto& rewards = MissionApi::getInstance()->getRewardList();
    PopupNode* popup = rewards.empty() ? PopupNode::createNotice("", nothingReceivedText()) : PopupNode::createNode();
    if (!rewards.empty()) popup->addContentWithOneBtn(createRewardList(), PopupType::Middle, false, "", "OK");
    owner()->addChild(popup);

    popup->btnCenterCallback = [this, popup, hasNewMission = std::ranges::any_of(rewards, leadsToNewMission)] {
        popup->closePopup();
        hasNewMission ? showNewMissionPopup() : showUnlockQuestPopup();
    };
}

Node* MissionOrderRewardView::createRewardList() {
    const auto* api = MissionApi::getInstance();
    Node* content = UtilScene::loadCSB("Scene/Home/PopupReward/RewardListNode.csb");
    auto* list = find<ListView>(content, "list");
    if (!list) return content;

    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kRowsInView};
    for (const ValueMap& reward : api->getRewardList()) {
        Node* cell = UtilScene::loadCSB("Scene/Home/PopupReward/RewardCellNode.csb");
        setRewardInfo(cell, {static_cast<Define::ObjectType>(UtilTool::getInt(reward, "object_type", -1)),
                             UtilTool::getInt64(reward, "object_id"), UtilTool::getInt64(reward, "object_num")});
        UtilScene::setImg(cell, "imgBg", stripePath(list->getItemCount()));
        pushStripedRow(list, rowSize, cell);
    }
    if (const RefPtr<Node> boxNote = find(content, "lblMsg")) {
        boxNote->removeFromParent();
        if (api->getIsMailBox()) pushStripedRow(list, rowSize, boxNote);
    }
    UtilScene::setVisibleNode(content, "lblError", api->getIsMailBox());
    UtilScene::setText(content, "lblTitle", "以下の報酬を受取りました");
    forEachNumbered(content, "effectNode", [](Node* place, int) { place->addChild(SSEffectNode::createGlitter()); });
    return content;
}

void MissionOrderRewardView::setRewardInfo(Node* cell, const MissionReward& reward) {
    Node* picture = nullptr;
    if (reward.isUnlock()) {
        picture = create<Sprite>(reward.unlockImage());
        picture->setName("imgUnlockReward");
    } else {
        picture = ThumbManager::getItemThumbNode(reward.type, reward.id, ThumbSize::Medium);
    }
    UtilScene::addChildNode(cell, "nodeItem", picture);
    UtilScene::setText(cell, "lblIName", reward.text());
}

void MissionOrderRewardView::showNewMissionPopup() {
    PopupNode* popup = PopupNode::createNotice("", Define::MissionOrder::ADDED_MISSION);
    popup->closedCallback = [this] { showUnlockQuestPopup(); };
    owner()->addChild(popup);
}

void MissionOrderRewardView::showUnlockQuestPopup(std::size_t index) {
    const auto& opened = MissionApi::getInstance()->getMQuestList();
    if (index >= opened.size()) return;

    const DataBase::MQuest& quest = opened[index];
    auto* popup = PopupThumbOneBtnNode::createNode();
    popup->showImg(MissionReward(Define::ObjectType::Quest, quest.quest_id, 1).unlockImage("l"),
                   fmt::format("オツカイエリア「{}」が\n解放されました。", quest.title), Sound::SE_EVENT_ORDER);
    popup->showShine1Effect();
    popup->onDecided = whileAlive([this, index] { showUnlockQuestPopup(index + 1); });
    addToScene(popup, ZOrder::kMenuPopup);
}

}  // namespace Scenes
