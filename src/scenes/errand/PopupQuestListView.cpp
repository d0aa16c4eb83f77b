/*
 * Builds the quest list, the reward page and the confirmation page of the set-up popup. The list
 * and confirmation pages first record their type in the model, then load a layout and bind its
 * buttons to callbacks that the owner fills in. Rewards record no type, which lets reopenCallback
 * return to the page beneath. In the tutorial, buttons that lead astray are disabled or left
 * unbound and a cursor marks the next one.
 */
#include "scenes/errand/PopupQuestListView.h"

#include "framework/Prelude.h"
#include "framework/base/Cursol.h"
#include "framework/widgets/Lists.h"
#include "scenes/errand/PopupQuestLockNode.h"
#include "scenes/errand/QuestModel.h"
#include "scenes/errand/QuestRules.h"

namespace Scenes {
namespace {

using namespace DataBase;
using Page = PopupQuestListModel::QuestViewType;

// The fraction lets a strip of the fourth row show: a list 620 high gets rows of 200, with 20 left
// over.
constexpr float kRowsInView = 3.1f;

}  // namespace

void PopupQuestListView::initView() {
    // Whatever played meanwhile, the map's music comes back as the popup closes.
    frame()->btnCloseCallback = [this] {
        Sound::SoundManager::getInstance()->playBGMFade(Sound::BGM_EVENT);
        closeCallback();
    };
    Sound::SoundManager::getInstance()->playBGMFade(Sound::BGM_EVENT);
}

void PopupQuestListView::createPopupQuestList() {
    getModel()->setQuestViewType(Page::List);
    const MQuestArea& area = getModel()->getAreaInfo().area;
    Node* page = UtilScene::loadCSB("Scene/Quest/PopupQuestListNode.csb");
    showPage(page, "popupQuestList", area.name);
    auto* list = find<ListView>(page, "listViewQuest");
    if (!list) return;

    const auto* table = MQuestDao::getInstance();
    const std::vector<MQuest> quests =
        isTutorial() ? table->getQuestListByAreaIdLimit1(area.area_id) : table->getQuestListByAreaId(area.area_id);
    const Size rowSize{list->getContentSize().width, list->getContentSize().height / kRowsInView};
    for (const MQuest& quest : quests) {
        Node* row = createRow(quest);
        // The lock image is stretched to the row's size, which depends on the list and is not
        // known to the layout file.
        UtilScene::setContensSize(row, "imgLock", rowSize);
        pushStripedRow(list, rowSize, row);
    }
    // The quests are captured by copy because the local vector is gone by the time a row is
    // tapped. The row number serves as an index since rows were added in the same order.
    list->onItemSelected([this, quests](int row) { explainLock(quests.at(row).quest_id); });
    if (isTutorial()) pointAt(find(list, "btnSelect"), kCursolName, CursolType::Top);
}

Node* PopupQuestListView::createRow(const MQuest& quest) {
    Node* row = UtilScene::loadCSB("Scene/Quest/PopupQuestListCellNode.csb");
    UtilScene::setText(row, "txtName", quest.title);
    UtilScene::setText(row, "txtTime", QuestRules::clockText(quest.duration));
    setStars(row, quest.rank);

    const bool isOpen = getModel()->isMQuestData(quest.quest_id);
    UtilScene::setVisibleNode(row, "nodeLock", !isOpen);
    UtilScene::setEnebleButton(row, "btnSelect", isOpen, true);
    UtilScene::setEnebleButton(row, "btnItem", isOpen, true);
    bindButton(row, "btnSelect", {&selectQuestCallback, quest.quest_id}, {.releaseTagTest = false});
    if (!isTutorial()) bindButton(row, "btnItem", {&questRewardCallback, quest.quest_id}, {.releaseTagTest = false});
    return row;
}

void PopupQuestListView::explainLock(Id questId) {
    // Tapping the row of an open quest does nothing here; its buttons do the work.
    if (getModel()->isMQuestData(questId)) return;
    auto* popup = PopupQuestLockNode::createNode();
    popup->showQuestCondition(questId);
    owner()->addChild(popup);
}

void PopupQuestListView::createPopupReward() {
    // Shows the quest last set in the model, so questRewardCallback has to call setQuest first.
    showRewards(getModel()->getQuest(), [this] { reopenCallback(); });
}

void PopupQuestListView::createPopupQuestConfirm() {
    PopupQuestListModel* model = getModel();
    model->setQuestViewType(Page::Confirm);
    // The motivation is worked out from the decided team, not from the one being edited.
    Node* page = createContents(model->getQuest(), model->getMemberList(), model->getMotivation());
    UtilScene::setVisibleNode(page, "nodeBtnConf", true);
    bindButton(page, "btnBack", &backToMemberCallback);
    bindButton(page, "btnMember", &backToMemberCallback);
    bindButton(page, "btnPlace", &backToListCallback);
    bindButton(page, "btnItem", {&questRewardCallback, model->getQuest().quest_id}, {.releaseTagTest = false});
    bindButton(page, "btnStart", &startQuestCallback);
    UtilScene::setEnebleButton(page, "btnStart", !QuestModel::isOverTeam(), true);

    if (!isTutorial()) return;
    // With the ways back disabled, the start button is what the cursor leaves to press.
    for (const char* name : {"btnBack", "btnMember", "btnPlace"}) UtilScene::setEnebleButton(page, name, false, true);
    pointAt(find(page, "btnStart"), kCursolName, CursolType::Down);
}

}  // namespace Scenes
