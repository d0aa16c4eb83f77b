#pragma once

#include "data/Table.h"

namespace DataBase {

/// An errand.
struct MQuest : Record<MQuest> {
    Id quest_id = 0;
    Id area_id = 0;
    std::string title;
    std::string description;
    std::int64_t rank = 0;
    std::int64_t duration = 0;  ///< seconds
    std::int64_t rate = 0;
    std::int64_t cost = 0;  ///< paid coins to finish all of it at once
    std::int64_t rate_perfect_min = 0;
    std::int64_t rate_perfect_max = 0;
    std::int64_t rate_fail_min = 0;
    std::int64_t rate_fail_max = 0;
    std::int64_t reward_perfect_min = 0;
    std::int64_t reward_perfect_max = 0;
    std::int64_t reward_success_min = 0;
    std::int64_t reward_success_max = 0;
    std::int64_t reward_fail_min = 0;
    std::int64_t reward_fail_max = 0;
    std::int64_t foxtail_perfect_min = 0;
    std::int64_t foxtail_perfect_max = 0;
    std::int64_t foxtail_success_min = 0;
    std::int64_t foxtail_success_max = 0;
    std::int64_t foxtail_fail_min = 0;
    std::int64_t foxtail_fail_max = 0;
    ValueVector good_chars;  ///< the ids of the cats that it favours; the column reads "[4,9]"

    void columns(Columns& column);
};

class MQuestDao : public MasterTable<MQuestDao, MQuest, &MQuest::quest_id> {
public:
    bool isGoodChar(Id questId, Id charId) const;
    MQuest getFirstQuestByAreaId(Id areaId) const;
    std::vector<MQuest> getQuestListByAreaIdLimit1(Id areaId) const;
    std::vector<MQuest> getQuestListByAreaId(Id areaId) const;
};

/// An area of the errand map.
struct MQuestArea : Record<MQuestArea> {
    Id area_id = 0;
    int type = 0;
    std::string name;
    UnixTime open_at = 0;
    UnixTime close_at = 0;
    std::string openQuest;

    void columns(Columns& column);
    bool isEvent() const { return type == kEventType; }

    static constexpr int kEventType = 2;
};

class MQuestAreaDao : public MasterTable<MQuestAreaDao, MQuestArea, &MQuestArea::area_id> {};

/// How well the first cat gets on with the second, which need not be mutual.
struct MQuestChemistry : Record<MQuestChemistry> {
    Id char_id1 = 0;
    Id char_id2 = 0;
    std::int64_t value = 0;

    void columns(Columns& column);
};

class MQuestChemistryDao
    : public MasterTable<MQuestChemistryDao, MQuestChemistry, &MQuestChemistry::char_id1, &MQuestChemistry::char_id2> {
public:
    /// The factor on a team's power, from 0.85 to 1.25. An empty place is 0.
    double getCorrectionValue(Id charId1, Id charId2, Id charId3) const;
};

}  // namespace DataBase
