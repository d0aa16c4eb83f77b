/*
 * Joins the map's view to its model and decides what a touch leads to. Once a list arrives,
 * showList draws the map and opens the area that was asked for in the meantime. From then on areas
 * and teams are checked against the latest list before a popup opens.
 */
#include "scenes/errand/QuestScene.h"

#include "framework/Prelude.h"
#include "scenes/tutorial/TutorialManager.h"

namespace Scenes {
namespace {

constexpr int kLastCheckpointBeforeMap = 16;

void goHome() { UtilScene::getInstance()->replaceScene(SceneId::HOME, true); }

}  // namespace

void QuestScene::createModule() {
    QuestView* view = getView();
    view->homeCallback = goHome;
    view->eventCallback = [] { UtilScene::getInstance()->replaceScene(SceneId::QUEST_EVENT, true); };
    view->reloadCallback = [this] { sendApi(); };
    view->areaCallback = [this](Id areaId) { showAreaPopup(areaId); };
    view->teamCallback = [this](int teamId) { touchTeam(teamId); };
    getModel()->questListCallback = [this] { showList(); };
    backKeyCallback = [this] {
        closePopupOr([] {
            if (!isTutorial()) goHome();
        });
    };
    TutorialManager::enterScene(this);
}

void QuestScene::showList() {
    getView()->initView();
    // The wish is used up here, or each reload of the list would open the same popup again.
    showAreaPopup(std::exchange(initAreaId_, 0));
    // Reloaded lists come through here as well, so the checkpoint keeps them from pushing a later
    // stage of the tutorial forward.
    if (UserData::getInstance()->getTutorialCheckPoint() <= kLastCheckpointBeforeMap) TutorialManager::advance();
}

void QuestScene::setInitArea(Id areaId) {
    // Whether the area is open is known only from the list, so until one has arrived the id is
    // just kept, and a later call replaces it.
    if (getModel()->getIsInitApiFlg()) return showAreaPopup(areaId);
    initAreaId_ = areaId;
}

void QuestScene::showAreaPopup(Id areaId) {
    if (QuestModel::isOpenArea(areaId)) getView()->showPopupQuestList(areaId);
}

void QuestScene::touchTeam(int teamId) {
    switch (QuestModel::getStatusType(teamId)) {
        case QuestModel::StatusType::Running: getView()->showPopupQuestStatus(teamId); break;
        case QuestModel::StatusType::Finished:
            // The result page opens only when the request to collect the team has completed.
            getModel()->sendQuestComplete(teamId, [this, teamId] { getView()->showPopupQuestResult(teamId); });
            break;
        case QuestModel::StatusType::NoTeam: break;
    }
}

}  // namespace Scenes
