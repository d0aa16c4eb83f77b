/*
 * Keeps the mission lists in memory and sends the requests that change them. A reply to the first
 * fetch rebuilds the lists from the mission table and then calls listCallback; a completion reply
 * calls completeCallback and leaves the rebuild to its receiver. Which list is shown follows from
 * the category and the open or received flag together.
 */
#include "scenes/mission/MissionOrderListModel.h"

#include <algorithm>

#include "framework/Prelude.h"

namespace Scenes {

using namespace DataBase;
using Network::MissionApi;

void MissionOrderListModel::initModel() {
    auto* api = MissionApi::getInstance();
    // The handler is registered before the request goes out, so that it is in place for the reply.
    api->whenCompleted(this, [this](auto) { finshApi(true); });
    UserData::getInstance()->isTutorial() ? api->sendTutorialApi() : api->sendMissionList();
}

void MissionOrderListModel::finshApi(bool reload) {
    // A remembered row may not exist in the new lists, so the index goes back to the first.
    index_ = 0;
    if (reload) getData();
    listCallback();
}

void MissionOrderListModel::getData() {
    const auto* missions = TMissionDao::getInstance();
    const auto status = [](const MissionRecord& record) { return std::get<TMission>(record).status; };
    for (auto& [type, list] : open_) {
        list = missions->getMissionData(type);
        // Highest status first. The stable sort keeps the table's order among equals, and orders
        // are not sorted at all.
        if (type != MissionType::Order) std::ranges::stable_sort(list, std::greater{}, status);
    }
    received_ = missions->getReceivedMissionData(MissionType::Normal);
}

// The reference points into the model's own lists, whose contents getData replaces, so rows must
// not be held across a reload.
const std::vector<MissionRecord>& MissionOrderListModel::getMissionDataList() const {
    return isMissionList_ ? open_.at(missionType_) : received_;
}

std::vector<Id> MissionOrderListModel::newIds(MissionType type) const {
    std::vector<Id> ids;
    for (const auto& [master, mission, rewards] : open_.at(type)) {
        if (mission.is_new) ids.push_back(mission.mission_id);
    }
    return ids;
}

void MissionOrderListModel::sendMissionCheck() {
    if (!isMissionList_ || checked_.contains(missionType_)) return;
    // With nothing new, the category counts as checked without a request.
    if (!hasNew(missionType_)) return endMissionCheck();

    auto* api = MissionApi::getInstance();
    api->whenCompleted(this, [this](auto) { endMissionCheck(); });
    api->setMissionIdList(newIds(missionType_));
    api->sendMissionCheck();
}

void MissionOrderListModel::sendMissionCompleteOne() {
    // The stored index must be a row of the shown list; at() throws otherwise.
    MissionApi::getInstance()->setMissionId(std::get<MMission>(getMissionData(index_)).mission_id);
    sendMissionComplete();
}

void MissionOrderListModel::sendMissionComplete() {
    auto* api = MissionApi::getInstance();
    api->whenCompleted(this, [this](auto) { completeCallback(); });
    api->sendMissionComplete();
}

void MissionOrderListModel::sendMissionCompleteAll(MissionApi::MissionCategoryType category) {
    auto* api = MissionApi::getInstance();
    api->setMissionCategoryType(category);
    api->whenCompleted(this, [this](auto) { completeCallback(); });
    api->sendMissionCompleteall();
}

}  // namespace Scenes
