/*
 * Sends the errand requests and turns their answers into table changes, a local notification and
 * fields that the screens read. The setters fill in the errand, cats, team and quick flag
 * beforehand; the answer is applied with the same fields, so they must keep their values until it
 * has arrived. Retiring looks its cats up in the last list and therefore needs one that holds the
 * team. The callback is used up by one answer and must be set again before the next request.
 */
#include "net/QuestApi.h"

#include "data/UserData.h"
#include "data/master/MCharacter.h"
#include "data/master/MQuest.h"
#include "data/player/TCharacter.h"
#include "net/Reporting.h"
#include "net/RequestFields.h"
#include "net/TableUpdates.h"
#include "platform/LocalNotification.h"
#include "util/UtilTool.h"

namespace Network {

namespace {

using namespace DataBase;
using CommonData::UserData;

constexpr int kSecondListCheckPoint = 19;

// A quest_id of 0 marks a cat as free. An id that the player has no row for is skipped by
// changeCat, and the notification is cancelled even when the list is empty.
void bringHome(const ValueVector& charIds) {
    for (const Value& id : charIds) changeCat(id.asInt64(), [](TCharacter& cat) { cat.quest_id = 0; });
    LocalNotification::cancel(LocalNotification::kQuestId);
}

}  // namespace

void QuestApi::sendTutorialQuestList() {
    const bool isSecond = UserData::getInstance()->getTutorialCheckPoint() == kSecondListCheckPoint;
    loadCanned(ApiType::List, isSecond ? "Tutorial/QuestList2.data" : "Tutorial/QuestList1.data");
}

void QuestApi::sendQuestStart() {
    send(ApiType::Start, "quest/start",
         {{"quest_id", questId_}, {"motivation", motivation_}, {"char_ids", jsonList(charaIdList_)}});
}

void QuestApi::sendQuestComplete() {
    send(ApiType::Complete, "quest/complete", {{"team_id", teamId_}, {"is_quick", isQuick_ ? 1 : 0}});
}

void QuestApi::setup(const ValueMap& answer) {
    switch (apiType_) {
        case ApiType::List:
            // An answer without the lists leaves the last ones, and the time that their countdowns start from.
            if (carriesList(answer, "quests")) {
                quests_ = getDataVec(answer, "quests");
                listedAt_ = Util::UtilTool::getTimestampSeconds();
            }
            if (carriesList(answer, "areas")) areas_ = getDataVec(answer, "areas");
            break;
        case ApiType::Start: applyStart(); break;
        case ApiType::Complete: applyComplete(answer); break;
        // This answer is not read: the cats come from the team as the last list described it.
        case ApiType::Retire: bringHome(catsOfTeam()); break;
        case ApiType::None: break;
    }
    // The member is already cleared while the callback runs, so the callback can set a new one for
    // a follow-up request without losing it afterwards.
    std::exchange(completedCallback, nullptr)(apiType_);
}

// The cats are marked before the settings are asked, so a player without notifications still gets
// the right table rows.
void QuestApi::applyStart() const {
    for (const Id charId : charaIdList_) changeCat(charId, [this](TCharacter& cat) { cat.quest_id = questId_; });
    if (!wantsNotification("pQuest")) return;

    // One notification id serves all errands: the pending one goes before the new one is shown.
    LocalNotification::cancel(LocalNotification::kQuestId);
    if (charaIdList_.empty()) return;
    std::string team = MCharacterDao::getInstance()->selectById(charaIdList_.front()).name;
    // The text names the first cat, and a larger team adds the plural suffix: one cat gives "タマ",
    // three give "タマたち".
    if (charaIdList_.size() > 1) team += "たち";
    const auto delay = static_cast<int>(MQuestDao::getInstance()->selectById(questId_).duration);
    LocalNotification::show(notificationText("local.push.quest", team), delay, LocalNotification::kQuestId);
}

// The item table is rebuilt first, so that the user record is updated from the new rows.
void QuestApi::applyComplete(const ValueMap& answer) {
    replaceTables(answer, {"items"});
    UserData::getInstance()->updateUserData();

    const auto quest = MQuestDao::getInstance()->selectById(questId_);
    const std::string area = MQuestAreaDao::getInstance()->selectById(quest.area_id).name;
    // A quick finish is tracked outside the tutorial only, an ordinary one during the tutorial as
    // well.
    if (isQuick_) {
        trackOutsideTutorial(TrackType::QuestQuick, area, quest.title);
    } else {
        track(TrackType::QuestClear, area, quest.title);
    }

    result_ = getDataLL(answer, "result");
    duration_ = getDataLL(answer, "duration");
    characters_ = getDataVec(answer, "characters");
    skills_ = getDataVec(answer, "skills");
    reports_ = getDataVec(answer, "reports");
    rewards_ = getDataVec(answer, "rewards");
    // Rewards without a positive number are dropped: of the numbers 3, 0 and -1 only the 3 stays.
    std::erase_if(rewards_, [](const Value& reward) { return getDataLL(reward.asValueMap(), "object_num") <= 0; });
    bringHome(characters_);
}

// A team that the last list lacks gives no cats, and the retirement then changes no row.
ValueVector QuestApi::catsOfTeam() const {
    for (const Value& team : quests_) {
        if (getDataInt(team.asValueMap(), "team_id") == teamId_) return getDataVec(team.asValueMap(), "characters");
    }
    return {};
}

}  // namespace Network
