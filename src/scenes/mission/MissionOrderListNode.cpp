/*
 * Connects the mission popup's view to its model and decides what each tap does. Taps arrive
 * through the view's callbacks, change the model's category, flag or index, and then cause a
 * redraw or a request. Replies come back through the model's two callbacks, of which one opens the
 * popup and the other shows rewards and reloads.
 */
#include "scenes/mission/MissionOrderListNode.h"

#include "framework/Prelude.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {

using DataBase::MissionType;

void MissionOrderListNode::createModule() {
    popupName = MissionOrderListView::kPopupName;

    MissionOrderListView* view = getView();
    view->closeCallback = [this] {
        // Only this way of closing takes the new marks off; closeListCallback, used by the
        // detail's jump to home, just closes.
        getModel()->updateMissionList();
        closePopup();
    };
    view->closeListCallback = [this] { closePopup(); };
    view->tabCallback = [this](MissionType type) { showTab(type); };
    view->receivedTabCallback = [this] { showReceived(); };
    view->commitCallback = [this](int row) { commit(row); };
    view->receiveCallback = [this] { receiveAll(); };

    getModel()->listCallback = [this] { open(); };
    getModel()->completeCallback = [this] {
        getView()->showRewardListPopup();
        reloadView();
    };
    TutorialManager::enterNode(this);
    // Comes last because the reply ends in listCallback, which has to be set by then.
    getModel()->initModel();
}

void MissionOrderListNode::open() {
    getView()->initView();
    getView()->updateView();
    UserData::getInstance()->isTutorial() ? TutorialManager::advance() : getModel()->sendMissionCheck();
}

void MissionOrderListNode::reloadView() {
    getModel()->getData();
    getView()->updateView();
}

void MissionOrderListNode::showTab(MissionType type) {
    // Flag and category are both set before the reload and the check, which read them to pick the
    // list.
    getModel()->setIsMissionList(true);
    getModel()->setMissionType(type);
    TutorialManager::advance();
    reloadView();
    getModel()->sendMissionCheck();
}

void MissionOrderListNode::showReceived() {
    // No reload is needed, as getData fills the received list along with the open ones. That list
    // holds normal missions, hence the category.
    getModel()->setIsMissionList(false);
    getModel()->setMissionType(MissionType::Normal);
    getView()->updateView();
}

void MissionOrderListNode::commit(int row) {
    // Both branches read the row back from the model, so it is stored first.
    getModel()->setIndex(row);
    const bool isOrder = getModel()->getMissionType() == MissionType::Order;
    isOrder ? getView()->showOrderConfirmPopup() : getModel()->sendMissionCompleteOne();
}

void MissionOrderListNode::receiveAll() {
    using Category = Network::MissionApi::MissionCategoryType;
    const MissionType type = getModel()->getMissionType();
    // On the orders tab the same button leads to the atelier instead of collecting rewards.
    if (type == MissionType::Order) return UtilScene::getInstance()->replaceScene(SceneId::ATELIER, true);
    getModel()->sendMissionCompleteAll(type == MissionType::Daily ? Category::Daily : Category::Common);
}

}  // namespace Scenes
