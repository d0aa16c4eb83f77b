/*
 * Builds the detail popup for one row of the mission list and wires its jump button. The row's
 * record comes from the model, fills a content node loaded from a scene file, and that node goes
 * into a new popup. Rewards are written before the jump, because both may set the button's label
 * and the jump's label has to win. Where the button leads is looked up in a table by the mission's
 * condition type.
 */
#include "scenes/mission/MissionOrderDetailView.h"

#include <algorithm>

#include "framework/Prelude.h"
#include "scenes/atelier/AtelierScene.h"
#include "scenes/errand/QuestScene.h"

namespace Scenes {
namespace {

using namespace DataBase;
using namespace Define::MissionOrder;

/// Where a kind of mission can be advanced.
struct Jump {
    ConditionType condition;
    SceneId scene;
    const char* label;
    // Read only when the scene is the atelier; the other entries leave it at None.
    AtelierScene::ViewType popup = AtelierScene::ViewType::None;
};

constexpr Jump kJumps[] = {
    {ConditionType::Item, SceneId::HOME, MOVE_TO_HOME},
    {ConditionType::Food, SceneId::ATELIER, MOVE_TO_ATELIER, AtelierScene::ViewType::Food},
    {ConditionType::Equip, SceneId::ATELIER, MOVE_TO_ATELIER, AtelierScene::ViewType::PowerUp},
    {ConditionType::Quest, SceneId::QUEST, MOVE_TO_QUEST},
    {ConditionType::Gacha, SceneId::GACHA, MOVE_TO_GACHA},
    {ConditionType::CraftPresent, SceneId::ATELIER, MOVE_TO_ATELIER, AtelierScene::ViewType::Present},
};

/// Kinds of mission that no screen advances, whose detail shows no jump button.
constexpr ConditionType kNoJump[] = {ConditionType::Login, ConditionType::Stroke, ConditionType::GivePresent};

// The atelier is entered through its own goTo, which takes the view to open. For other scenes the
// replacement comes first, because the area is set on the scene that is then current. The target
// is read as a quest id only if that scene is a QuestScene; for the gacha it goes unused.
void leaveFor(const Jump& jump, Id target) {
    if (jump.scene == SceneId::ATELIER) return AtelierScene::goTo(jump.popup);
    UtilScene* util = UtilScene::getInstance();
    util->replaceScene(jump.scene, true);
    if (auto* map = dynamic_cast<QuestScene*>(util->getNowScene())) {
        map->setInitArea(MQuestDao::getInstance()->selectById(target).area_id);
    }
}

}  // namespace

void MissionOrderDetailView::showMissionOrderDetail(int row) {
    const auto [master, mission, rewards] = getModel()->getMissionData(row);
    // The comparison relies on the order of the enum: Achieved and every status after it open
    // nothing.
    if (mission.status >= MissionStatus::Achieved || mission.completed_at != 0) return;

    Node* content = UtilScene::loadCSB("Scene/MissionOrder/MissionDetailNode.csb");
    UtilScene::setText(content, "lbl1", master.title);
    UtilScene::setText(content, "lbl2", master.description);
    // This is the default icon. An unlock reward replaces it in setRewards, so it must be set
    // before that call.
    UtilScene::setImg(content, "img", kPlainMissionIcon);
    UtilScene::setText(content, "lblNowCount", std::to_string(mission.progress));
    UtilScene::setText(content, "lblOrderCount", fmt::format("/{}", master.condition_value));
    if (mission.status == MissionStatus::InProgress) UtilScene::setTextColor(content, "lblNowCount", Colors::kWarning);
    setRewards(content, rewards);

    PopupNode* popup = PopupNode::createNode();
    // setJump looks for its button and label through the popup, so the content has to be inside it
    // by then.
    popup->addContent(content, PopupType::Middle, true, "");
    setJump(popup, master);
    owner()->addChild(popup);
}

// The content has two slots, so a third reward or later one does not appear here. If either slot
// is missing, neither is filled.
void MissionOrderDetailView::setRewards(Node* content, const std::vector<MMissionReward>& rewards) {
    Node* first = find(content, "nodeItem1");
    Node* second = find(content, "nodeItem2");
    if (!first || !second) return;
    first->setVisible(!rewards.empty());
    second->setVisible(rewards.size() > 1);
    if (first->isVisible()) setRewardInfo(content, first, rewards[0]);
    if (second->isVisible()) setRewardInfo(content, second, rewards[1]);
    if (rewards.size() == 1) first->setPositionY(first->getPositionY() + second->getPositionY() / 2);
}

void MissionOrderDetailView::setRewardInfo(Node* content, Node* slot, const MissionReward& reward) {
    UtilScene::setText(slot, "lblRewardCount", reward.text());
    UtilScene::setVisibleNode(slot, "imgUnlockReward", reward.isUnlock());
    if (reward.isUnlock()) {
        UtilScene::setImg(slot, "imgUnlockReward", reward.unlockImage());
        // The icon belongs to the whole popup, so one unlock among the rewards is enough to change
        // it.
        UtilScene::setImg(content, "img", kKeyMissionIcon);
        // The jump of a known kind of mission names its own place over this.
        UtilScene::setBMText(content, "lblScene",
                             reward.type == Define::ObjectType::Quest ? MOVE_TO_QUEST : MOVE_TO_HOME);
    } else {
        UtilScene::addChildNode(slot, "nodeItemImg", reward.createPicture());
    }
}

void MissionOrderDetailView::setJump(PopupNode* popup, const MMission& mission) {
    if (std::ranges::find(kNoJump, mission.condition_type) != std::end(kNoJump)) {
        return UtilScene::setVisibleNode(popup, "btnScene", false);
    }
    // A kind that the game does not know keeps the scene file's button, which leads nowhere.
    const Jump* jump = std::ranges::find(kJumps, mission.condition_type, &Jump::condition);
    if (jump == std::end(kJumps)) {
        bindButton(popup, "btnScene", [] {}, {.releaseTagTest = false});
        return;
    }

    // The tap comes after this method has returned, so the target is copied out of the mission.
    // The jump pointer stays valid because it points into the constant table. A mission advanced
    // at home loads no scene: the detail closes, then the list.
    const auto goTo = [this, popup, jump, target = mission.condition_filter] {
        if (jump->scene != SceneId::HOME) return leaveFor(*jump, target);
        popup->closePopup();
        closeListCallback();
    };
    UtilScene::setBMText(popup, "lblScene", jump->label);
    bindButton(popup, "btnScene", goTo, {.releaseTagTest = false});
}

}  // namespace Scenes
