/*
 * Shows a popup with one button that names something locked and tells what opens it. The node
 * first has the model look up the title and condition, then has the view copy them into the
 * labels; the other way round, the labels would get the old strings.
 */
#include "scenes/errand/PopupQuestLockNode.h"

#include "data/master/MMission.h"
#include "data/master/MQuest.h"
#include "framework/Prelude.h"

namespace Scenes {

using namespace DataBase;

void PopupQuestLockModel::createQuestCondition(Id questId) {
    // The condition is found backwards: from the quest to the mission that gives it as a reward,
    // then to that mission's description.
    const Id mission = MMissionRewardDao::getInstance()->getQuestMMissionReward(questId).mission_id;
    condition_ = MMissionDao::getInstance()->selectById(mission).description;
    title_ = MQuestDao::getInstance()->selectById(questId).title;
}

void PopupQuestLockModel::createAreaCondition(Id areaId) {
    title_ = MQuestAreaDao::getInstance()->selectById(areaId).name;
}

void PopupQuestLockView::initView() {
    PopupNode* popup = PopupNode::createNode();
    popup->addContentWithOneBtn(load("Scene/Quest/PopupQuestLockNode.csb"), PopupType::Middle, false, "", "OK");
    popup->btnCenterCallback = [this] { okCallback(); };
    owner()->addChild(popup, 0, BaseNode::getClassName());
}

void PopupQuestLockView::showQuestCondition() {
    setText("txtQuestTitle", getModel()->getStrQuestTitle());
    setText("txtCondition", getModel()->getStrQuestCondition());
}

void PopupQuestLockView::showEventAreaCondition() {
    setText("txtQuestTitle", getModel()->getStrQuestTitle());
    setText("txtCondition", Define::Quest::EVENT_AREA_WARNING);
}

void PopupQuestLockNode::createModule() {
    initModule();
    popupName = getClassName();
    getView()->okCallback = [this] { closePopup(); };
}

void PopupQuestLockNode::showQuestCondition(Id questId) {
    getModel()->createQuestCondition(questId);
    getView()->showQuestCondition();
}

void PopupQuestLockNode::showAreaCondition(Id firstQuestId, Id areaId, bool isEvent) {
    getModel()->createQuestCondition(firstQuestId);
    // This must follow createQuestCondition, which also sets the title; the area's name replaces
    // the quest's while the condition stays.
    getModel()->createAreaCondition(areaId);
    isEvent ? getView()->showEventAreaCondition() : getView()->showQuestCondition();
}

}  // namespace Scenes
