/*
 * Maps quests, their areas and the chemistry between cats to records. Quests are found by area, or
 * asked whether a cat is among their good_chars, a list that columns unpacks from text. Chemistry
 * values are read for each pair in a party and boiled down to one factor by getCorrectionValue.
 */
#include "data/master/MQuest.h"

#include "data/DataManager.h"
#include "data/Query.h"
#include "util/UtilTool.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace DataBase {

void MQuest::columns(Columns& column) {
    column("quest_id", quest_id);
    column("area_id", area_id);
    column("title", title);
    column("description", description);
    column("rank", rank);
    column("duration", duration);
    column("rate", rate);
    column("cost", cost);
    column("rate_perfect_min", rate_perfect_min);
    column("rate_perfect_max", rate_perfect_max);
    column("rate_fail_min", rate_fail_min);
    column("rate_fail_max", rate_fail_max);
    column("reward_perfect_min", reward_perfect_min);
    column("reward_perfect_max", reward_perfect_max);
    column("reward_success_min", reward_success_min);
    column("reward_success_max", reward_success_max);
    column("reward_fail_min", reward_fail_min);
    column("reward_fail_max", reward_fail_max);
    column("foxtail_perfect_min", foxtail_perfect_min);
    column("foxtail_perfect_max", foxtail_perfect_max);
    column("foxtail_success_min", foxtail_success_min);
    column("foxtail_success_max", foxtail_success_max);
    column("foxtail_fail_min", foxtail_fail_min);
    column("foxtail_fail_max", foxtail_fail_max);

    std::string list;
    column("good_chars", list);
    // The list arrives as one text: "[3,7]" loses its brackets and is split into "3" and "7". An
    // empty text skips this and leaves good_chars as it was.
    if (!list.empty()) {
        DataManager::strReplace(list, "[", "");
        DataManager::strReplace(list, "]", "");
        const std::vector<std::string> ids = Util::UtilTool::split(list, ',');
        good_chars.assign(ids.begin(), ids.end());
    }
}

bool MQuestDao::isGoodChar(Id questId, Id charId) const {
    const MQuest quest = selectById(questId);
    // The ids were kept as the texts that split gave, so each is turned into a number for the
    // comparison. An empty list gives false.
    return std::ranges::any_of(quest.good_chars, [charId](const engine::Value& id) { return id.asInt64() == charId; });
}

MQuest MQuestDao::getFirstQuestByAreaId(Id areaId) const { return selectFirst(where(&MQuest::area_id, areaId)); }

std::vector<MQuest> MQuestDao::getQuestListByAreaIdLimit1(Id areaId) const {
    // The pointer tells a missing row from a real one, so an area without quests gives an empty
    // list and not a list with a default record.
    const MQuest* first = find(where(&MQuest::area_id, areaId));
    return first ? std::vector{*first} : std::vector<MQuest>();
}

std::vector<MQuest> MQuestDao::getQuestListByAreaId(Id areaId) const { return select(where(&MQuest::area_id, areaId)); }

void MQuestArea::columns(Columns& column) {
    column("area_id", area_id);
    column("type", type);
    column("name", name);
    column.date("open_at", open_at);
    column.date("close_at", close_at);
    column("openQuest", openQuest);
}

void MQuestChemistry::columns(Columns& column) {
    column("char_id1", char_id1);
    column("char_id2", char_id2);
    column("value", value);
}

double MQuestChemistryDao::getCorrectionValue(Id charId1, Id charId2, Id charId3) const {
    // These are floats, widened to double on return, so 1.05f does not compare equal to the double
    // 1.05.
    constexpr std::array kFactors{0.85f, 0.89f, 0.93f, 0.97f, 1.0f, 1.05f, 1.10f, 1.15f, 1.20f, 1.25f};
    const auto between = [this](Id a, Id b) {
        // Chemistry has a direction: the row for a and b is separate from the one for b and a, and
        // both are added.
        return static_cast<float>(selectById(a, b).value) + static_cast<float>(selectById(b, a).value);
    };
    float grade = 1;
    // Without a second cat the grade stays 1, which gives 0.85. A pair gets the mean of its two
    // values: 5 and 6 make 5.5.
    if (charId2 != 0 && charId3 == 0) {
        grade = between(charId1, charId2) / 2;
    } else if (charId2 != 0) {
        // Six values are added and divided by 3, so a trio with 3 everywhere reaches grade 6,
        // where a pair with 3 both ways has grade 3.
        grade = (between(charId1, charId2) + between(charId1, charId3) + between(charId2, charId3)) / 3;
    }
    // The grade is rounded down and held within 1 to 10 before the cast, so the index stays inside
    // the table. For example, 5.5 becomes 5, index 4 and factor 1.0; 12 becomes 10 and factor
    // 1.25.
    return kFactors[static_cast<std::size_t>(std::clamp<float>(std::floor(grade), 1, kFactors.size())) - 1];
}

}  // namespace DataBase
