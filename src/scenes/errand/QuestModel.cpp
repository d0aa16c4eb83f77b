/*
 * Sends the map's two kinds of request, for the list and for collecting a team, through the one
 * shared QuestApi. The fields and the completion callback are set before each request goes out.
 * The static questions are answered from the list that QuestApi holds, not from anything stored in
 * the model.
 */
#include "scenes/errand/QuestModel.h"

#include "data/master/MBanner.h"
#include "framework/Prelude.h"
#include "net/QuestApi.h"
#include "scenes/errand/QuestList.h"
#include "scenes/errand/QuestRules.h"

namespace Scenes {

using Network::QuestApi;

void QuestModel::initModel() {
    if (std::exchange(isRequesting_, true)) return;

    auto* api = QuestApi::getInstance();
    api->whenCompleted(this, [this](auto) {
        // Lowered before the callback, so that the callback may already ask for a new list.
        isRequesting_ = false;
        isInitApiFlg_ = true;
        questListCallback();
    });
    UserData::getInstance()->isTutorial() ? api->sendTutorialQuestList() : api->sendQuestList();
}

// Teams that wait to be collected are still listed, and so take up a place too.
bool QuestModel::isOverTeam() { return listedTeams().size() >= QuestRules::kMostTeams; }

bool QuestModel::isOpenArea(Id areaId) { return !openQuestsOf(areaId).empty(); }

QuestModel::StatusType QuestModel::getStatusType(int teamId) {
    const auto team = listedTeam(teamId);
    if (!team) return StatusType::NoTeam;
    return team->isFinished() ? StatusType::Finished : StatusType::Running;
}

std::string QuestModel::getBannerPath() { return DataBase::MBannerDao::getInstance()->selectEventImagePath(); }

void QuestModel::sendQuestComplete(int teamId, Callback<> completed) {
    auto* api = QuestApi::getInstance();
    api->setTeamId(teamId);
    api->setQuestId(listedTeam(teamId).value_or(QuestTeam{}).questId);
    api->setIsQuick(false);
    api->whenCompleted(this, [completed = std::move(completed)](auto) { completed(); });
    api->sendQuestComplete();
}

}  // namespace Scenes
