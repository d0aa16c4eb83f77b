/*
 * Ties the popup's buttons to the model's requests, and the model's answers back to the pages of
 * the view. A team must be loaded before its page is drawn, since the view reads team and errand
 * from the model.
 */
#include "scenes/errand/PopupQuestStatusNode.h"

namespace Scenes {

void PopupQuestStatusNode::createModule() {
    popupName = "PopupQuestStatusView";
    PopupQuestStatusView* view = getView();
    view->closeCallback = [this] { finish(); };
    view->sendCompleteCallback = [this] { getModel()->sendQuestComplete(); };
    view->sendRetireCallback = [this] { getModel()->sendQuestRetire(); };
    view->gachaCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::GACHA, true); };
    getModel()->retireAnswerCallback = [this] { finish(); };
    getModel()->quickCompleteAnswerCallback = [view] { view->showPopupClearFinsh(); };
}

void PopupQuestStatusNode::showQuestStatus(int teamId) {
    getModel()->getData(teamId);
    getView()->showQuestStatus();
    getView()->startCountdown();
}

// No countdown starts here, as the team is already home.
void PopupQuestStatusNode::showQuestFinish(int teamId) {
    getModel()->getData(teamId);
    getView()->showQuestStatus();
    getView()->showQuestFinish();
}

void PopupQuestStatusNode::finish() {
    finishCallback();
    closePopup();
}

}  // namespace Scenes
