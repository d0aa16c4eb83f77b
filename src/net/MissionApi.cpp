/*
 * Sends mission requests and applies their answers to the local tables. The answer to a check only
 * copies the reported ids into a waiting list, which updateMissionList empties later. The other
 * answers replace the missions and merge the history, and those for completions go on through
 * applyCompletions and applyUnlock. The reward and quest lists describe one completion answer,
 * while the unlocked grow ids pile up across answers.
 */
#include "net/MissionApi.h"

#include "data/master/MQuest.h"
#include "data/player/TCharacter.h"
#include "data/player/TGrow.h"
#include "data/player/TMission.h"
#include "data/player/TPresent.h"
#include "net/Reporting.h"
#include "net/RequestFields.h"
#include "net/TableUpdates.h"

namespace Network {

using namespace DataBase;

void MissionApi::sendMissionCheck() {
    send(ApiType::Check, "mission/check", {{"mission_ids", jsonList(missionIdList_)}});
}

void MissionApi::updateMissionList() {
    auto* missions = TMissionDao::getInstance();
    // The exchange empties the list before the loop starts, so a second call finds nothing left to
    // do.
    for (const Id id : std::exchange(updateMissionList_, {})) {
        TMission mission = missions->selectById(id);
        // Set explicitly, so that the stored row carries this id whatever the lookup returned.
        mission.mission_id = id;
        mission.is_new = 0;
        missions->updateEntity(mission);
    }
}

void MissionApi::setup(const ValueMap& answer) {
    if (apiType_ == ApiType::Check) {
        updateMissionList_.insert(updateMissionList_.end(), missionIdList_.begin(), missionIdList_.end());
    } else {
        replaceTables(answer, {"missions"});
        TMissionDao::getInstance()->updateEntities(getDataVec(answer, "history"));
        if (apiType_ != ApiType::List) applyCompletions(answer);
    }
    completedCallback(apiType_);
}

void MissionApi::applyCompletions(const ValueMap& answer) {
    TPresentDao::getInstance()->updateEntities(getDataVec(answer, "presents"));
    TCharacterDao::getInstance()->updateEntities(getDataVec(answer, "characters"));
    questList_.clear();
    rewardList_.clear();
    isMailBox_ = false;

    for (const Value& entry : getDataVec(answer, "completes")) {
        const ValueMap& completion = entry.asValueMap();
        const ValueVector& rewards = getDataVec(completion, "rewards");
        const Id missionId = getDataLL(completion, "mission_id");
        const bool isHandedOut = getDataInt(completion, "is_mailbox") == 0;
        if (isHandedOut) {
            updateItems(rewards);
        } else {
            // One completion sent to the mailbox is enough to raise this for the whole answer.
            isMailBox_ = true;
        }

        // Unlocks apply even when the completion's rewards went to the mailbox; only the reward
        // list leaves those out.
        for (const Value& reward : rewards) {
            if (isHandedOut) rewardList_.emplace_back(reward.asValueMap())["mission_id"] = std::to_string(missionId);
            applyUnlock(reward.asValueMap(), missionId);
        }
    }
}

void MissionApi::applyUnlock(const ValueMap& reward, Id missionId) {
    const auto report = [](const std::string& text) { trackOutsideTutorial(TrackType::MissionClear, text, ""); };
    const auto type = static_cast<ObjectType>(getDataInt(reward, "object_type"));
    const Id objectId = getDataLL(reward, "object_id");

    if (type == ObjectType::Quest) {
        questList_.push_back(MQuestDao::getInstance()->selectById(objectId));
        report(fmt::format("オツカイエリア解放（{}）", questList_.back().area_id));
    } else if (type == ObjectType::Grow) {
        // With object id 7 and grows 5 and 7 in the answer, both rows are stored but only 7 joins
        // unlockGrowIds_.
        for (const Value& entry : getDataVec(getResponse(), "grows")) {
            TGrow field;
            field.grow_id = getDataLL(entry.asValueMap(), "grow_id");
            field.grow_start_at = getDataInt(entry.asValueMap(), "grow_start_at");
            TGrowDao::getInstance()->updateEntity(field);
            if (field.grow_id == objectId) unlockGrowIds_.push_back(objectId);
            report(fmt::format("収穫ポイント解放（{}）", missionId));
        }
    } else {
        report("それ以外(9999)");
    }
}

}  // namespace Network
