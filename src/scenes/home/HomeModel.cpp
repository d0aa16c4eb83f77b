/*
 * Turns the server's home answer into the counts and flags that the home draws, and works out the
 * time of day. The time is held in HomeApi rather than in the model, so it can be read and set
 * without one. It starts as noon and is corrected once an answer has arrived.
 */
#include "scenes/home/HomeModel.h"

#include "framework/Prelude.h"
#include "net/CatApi.h"
#include "net/HomeApi.h"
#include "net/MissionApi.h"
#include "net/PresentBoxApi.h"

namespace Scenes {

using DataBase::TimeType;
using namespace Network;

TimeType timeTypeAt(UnixTime time) {
    const auto isFrom = [time](const char* clockTime) { return time >= UtilTool::convertUnixTimehhmmss(clockTime); };
    // Night runs over midnight and so needs two tests: 5:59:59 fails the first and 19:00:00 passes
    // the second, while 16:00:00 goes on to the next line and gives evening.
    if (!isFrom("6:00:00") || isFrom("19:00:00")) return TimeType::Night;
    return isFrom("16:00:00") ? TimeType::Evening : TimeType::Noon;
}

HomeModel::HomeModel() { HomeApi::getInstance()->setTimeType(TimeType::Noon); }

HomeModel::~HomeModel() {
    // A home that replaces this one has already been told of its visits.
    const UtilScene* util = UtilScene::findInstance();
    if (!util || util->getNowSceneId() == SceneId::HOME) return;
    CatApi::destroyInstance();
    MissionApi::destroyInstance();
}

void HomeModel::setupModelFromHomeApi() {
    const HomeApi& api = *HomeApi::getInstance();
    const ValueMap& answer = api.getResponse();
    // An empty answer leaves the counts, the flags and the time of day as they were.
    if (answer.empty()) return;
    setTimeId();
    newMissionCount = getDataInt(answer, "mission_count");
    presentCount = getDataInt(answer, "present_count");
    clearQuestFlg = getDataInt(answer, "quest_count") != 0;
    isCatMsgCount = CatApi::isCatMessage();
    loginBonusFlg = !api.getLoginBonus().empty();
    eventLoginBonusFlg = !api.getEventLoginBonus().empty();
}

void HomeModel::updatePresentBoxCount() { presentCount = PresentBoxApi::getInstance()->getPresentBoxCount(); }

void HomeModel::setTimeId() {
    const bool isTutorial = UserData::getInstance()->isTutorial();
    // In the tutorial it is night whatever the clock says.
    HomeApi::getInstance()->setTimeType(isTutorial ? TimeType::Night : timeTypeAt(UtilTool::getTimestampSeconds()));
}

TimeType HomeModel::getTimeType() { return HomeApi::getInstance()->getTimeType(); }

int HomeModel::getGardenId() { return HomeApi::getInstance()->getGardenId(); }

DataBase::MBanner HomeModel::getBannerMaster() { return DataBase::MBannerDao::getInstance()->selectPeriodLimit1(); }

}  // namespace Scenes
