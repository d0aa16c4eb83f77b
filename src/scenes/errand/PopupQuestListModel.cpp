/*
 * Holds what the quest set-up popup chooses from and what has been chosen so far. getData loads
 * one area and the cats already out with listed teams; picks then go into an edited list, which
 * becomes the decided team through decideMembers. Motivation and the start request read the
 * decided team, so the quest and that team must be set before sendQuestStart.
 */
#include "scenes/errand/PopupQuestListModel.h"

#include <algorithm>

#include "framework/Prelude.h"
#include "net/QuestApi.h"
#include "scenes/errand/QuestList.h"
#include "scenes/errand/QuestRules.h"

namespace Scenes {

using namespace DataBase;

void PopupQuestListModel::getData(Id areaId) {
    areaInfo_ = {.characters = TCharacterDao::getInstance()->getQuestCharData(),
                 .area = MQuestAreaDao::getInstance()->selectById(areaId),
                 .openQuests = openQuestsOf(areaId)};
    // Cleared first, since the loop appends and a second call would otherwise keep cats of teams
    // no longer listed.
    inQuestMember_.clear();
    for (const QuestTeam& team : listedTeams()) std::ranges::copy(team.cats, std::back_inserter(inQuestMember_));
}

bool PopupQuestListModel::isMQuestData(Id questId) const {
    return std::ranges::count(areaInfo_.openQuests, questId) > 0;
}

bool PopupQuestListModel::isInQuest(Id catId) const { return std::ranges::count(inQuestMember_, catId) > 0; }

void PopupQuestListModel::setQuestViewType(QuestViewType type) {
    // Showing the same page again keeps the earlier one: after Confirm, List, List the previous
    // page is still Confirm.
    if (type != questViewType_) questViewTypePre_ = std::exchange(questViewType_, type);
}

int PopupQuestListModel::isMember(Id catId) const {
    const auto found = std::ranges::find(memberListTemp_, catId);
    return found == memberListTemp_.end() ? 0 : static_cast<int>(found - memberListTemp_.begin()) + 1;
}

bool PopupQuestListModel::isTeamFull() const { return memberListTemp_.size() >= QuestRules::kLargestTeam; }

bool PopupQuestListModel::addMember(Id catId) {
    // Putting back comes before the checks, so that a full team can still be changed.
    if (std::erase(memberListTemp_, catId) > 0) return true;
    if (isTeamFull() || isInQuest(catId)) return false;
    memberListTemp_.push_back(catId);
    return true;
}

int PopupQuestListModel::getMotivation() const {
    return QuestRules::motivation(quest_, teamPower(memberList_), teamChemistry(memberList_));
}

void PopupQuestListModel::sendQuestStart() {
    auto* api = Network::QuestApi::getInstance();
    api->setMotivation(getMotivation());
    api->setQuestId(quest_.quest_id);
    api->setCharaIdList(memberList_);
    api->whenCompleted(this, [this](auto) { startAnswerCallback(); });
    UserData::getInstance()->isTutorial() ? api->sendTutorialQuestStart() : api->sendQuestStart();
}

}  // namespace Scenes
