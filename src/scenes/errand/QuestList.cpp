/*
 * Turns the raw answers held by QuestApi into teams and areas, and adds up a team's figures from
 * the player's and the master tables. Nothing is kept here: each call reads the last answer again
 * and returns copies, which do not change when a newer list arrives.
 */
#include "scenes/errand/QuestList.h"

#include "data/player/TEquip.h"
#include "framework/Prelude.h"
#include "net/AnswerFields.h"
#include "net/QuestApi.h"
#include "scenes/errand/QuestRules.h"

namespace Scenes {

using namespace DataBase;
using namespace Network;

// The tutorial's errand waits for the player, however long that takes.
bool QuestTeam::isFinished() const {
    // A team that was listed with no time left is finished whatever the clock says, even in the
    // tutorial. Otherwise the end itself still counts as running: listed at 1000 with 600 seconds
    // left, a team is out at 1600 and finished at 1601.
    return duration <= 0 || (UtilTool::getTimestampSeconds() > endTime && !UserData::getInstance()->isTutorial());
}

std::vector<Id> toIds(const ValueVector& values) {
    std::vector<Id> ids;
    for (const Value& value : values) ids.push_back(value.asInt64());
    return ids;
}

std::vector<QuestTeam> listedTeams() {
    const auto* api = QuestApi::getInstance();
    std::vector<QuestTeam> teams;
    for (const Value& entry : api->getQuests()) {
        const ValueMap& team = entry.asValueMap();
        const std::int64_t duration = getDataLL(team, "duration");
        teams.push_back({.teamId = getDataInt(team, "team_id"),
                         .questId = getDataLL(team, "quest_id"),
                         .cats = toIds(getDataVec(team, "characters")),
                         .motivation = getDataInt(team, "motivation"),
                         .duration = duration,
                         .endTime = api->getListedAt() + duration});
    }
    return teams;
}

std::optional<QuestTeam> listedTeam(int teamId) {
    for (const QuestTeam& team : listedTeams()) {
        if (team.teamId == teamId) return team;
    }
    return std::nullopt;
}

std::vector<QuestArea> listedAreas() {
    std::vector<QuestArea> areas;
    for (const Value& entry : QuestApi::getInstance()->getAreas()) {
        const ValueMap& area = entry.asValueMap();
        areas.push_back({getDataLL(area, "area_id"), toIds(getDataVec(area, "quest_ids"))});
    }
    return areas;
}

std::vector<Id> openQuestsOf(Id areaId) {
    for (const QuestArea& area : listedAreas()) {
        if (area.areaId == areaId) return area.openQuests;
    }
    // An area that is not listed gives the same answer as one that is locked.
    return {};
}

std::int64_t teamPower(const std::vector<Id>& cats) {
    std::int64_t power = 0;
    for (const Id cat : cats) power += TCharacterDao::getInstance()->getAtk(cat);
    return power;
}

double teamChemistry(std::vector<Id> cats) {
    // The table is asked for exactly three cats, so a smaller team is filled up with id 0: {7}
    // becomes {7, 0, 0}. The list is taken by value, which leaves the caller's team as it was.
    cats.resize(QuestRules::kLargestTeam);
    return MQuestChemistryDao::getInstance()->getCorrectionValue(cats[0], cats[1], cats[2]);
}

std::vector<MSkill> teamSkills(const std::vector<Id>& cats) {
    const auto* table = MSkillDao::getInstance();
    std::vector<MSkill> skills;
    for (const Id id : cats) {
        const TCharacter cat = TCharacterDao::getInstance()->selectById(id);
        // The cat holds serials of the pieces it wears, and the skill comes from the master row
        // joined to each. Pieces whose skill is not in the table are passed over, while a skill
        // worn twice is listed twice.
        for (const Id serial : {cat.equip_head, cat.equip_body, cat.equip_weapon}) {
            const Id skill = TEquipDao::getInstance()->selectJoinMasterById(serial).first.skill_id;
            if (table->isById(skill)) skills.push_back(table->selectById(skill));
        }
    }
    return skills;
}

}  // namespace Scenes
