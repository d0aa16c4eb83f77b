/*
 * Brings the stored player data and the garden up to date from the home answer, and schedules a
 * local notification for announced visits that the player wants to hear about. User data and
 * characters are refreshed first, then visits, food and grows, and completedCallback runs last,
 * when all of it is in place. The garden id and the news time change only when the answer carries
 * them.
 */
#include "net/HomeApi.h"

#include "data/UserData.h"
#include "data/master/MCharacter.h"
#include "data/master/MFood.h"
#include "data/player/TCharacter.h"
#include "engine/base/Clock.h"
#include "net/CatApi.h"
#include "net/GardenFood.h"
#include "net/PlatformUtils.h"
#include "net/Presenter.h"
#include "net/Reporting.h"
#include "net/TableUpdates.h"
#include "platform/LocalNotification.h"
#include "util/UtilTool.h"

namespace Network {

namespace {

using CommonData::UserData;

constexpr int kLastCheckPointOfFirstHome = 6;

void postVisitNotification(const ValueMap& visit) {
    const Id charId = getDataLL(visit, "char_id");
    if (!wantsNotification("pVisit." + std::to_string(charId))) return;

    const auto id = static_cast<int>(LocalNotification::kVisitBaseId + static_cast<std::uint32_t>(charId));
    // The id is fixed per character, so this drops the earlier notice before the delay is checked;
    // a visit that has already begun leaves none behind.
    LocalNotification::cancel(id);
    const double serverNow =
        static_cast<double>(engine::Clock::now()) - PlatformUtils::getInstance()->getDefServerTime();
    // With the clock at 1000 and a server offset of 30 the server time is 970, so a visit starting
    // at 1270 is 300 away. A missing start_at counts as -1 and so as past.
    const int delay = Value(Util::UtilTool::getDouble(visit, "start_at", -1) - serverNow).asInt();
    if (delay <= 0) return;
    const std::string name = DataBase::MCharacterDao::getInstance()->selectById(charId).name;
    LocalNotification::show(notificationText("local.push.arrival.char", name), delay, id);
}

}  // namespace

void HomeApi::sendTutorialApi() {
    // Checkpoint 6 still gets the first home, 7 the second.
    const bool isFirst = UserData::getInstance()->getTutorialCheckPoint() <= kLastCheckPointOfFirstHome;
    loadFrom(isFirst ? "Tutorial/Home1.data" : "Tutorial/Home2.data");
}

void HomeApi::setup(const ValueMap& answer) {
    UserData::getInstance()->updateUserData();
    DataBase::TCharacterDao::getInstance()->updateEntities(getDataVec(answer, "characters"));

    // What the answer does not carry stays as the last answer left it. The visits are taken from what this object
    // keeps, since the cat API that held them goes with the home that the player left.
    if (carriesList(getResponse(), "appears")) {
        const ValueVector& visits = getDataVec(getResponse(), "appears");
        CatApi::getInstance()->setAppear(visits);
        CatApi::getInstance()->makeCatMessage(true);
        for (const Value& visit : visits) postVisitNotification(visit.asValueMap());
    }
    if (carries(answer, "food")) {
        // For food that has run out an empty row is set, so that the garden does not keep the old
        // one.
        Presenter::current().setGardenFood(placedFood(getDataMap(answer, "food")).value_or(DataBase::MFood()));
    }
    replaceTables(answer, {"grows"});
    if (carries(answer, "garden_id")) gardenId_ = getDataInt(answer, "garden_id");
    if (carries(answer, "news_at")) newsAt_ = Util::UtilTool::getDouble(answer, "news_at", -1);
    completedCallback();
}

}  // namespace Network
