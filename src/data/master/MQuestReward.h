#pragma once

#include "data/Table.h"

namespace DataBase {

/// Something that an errand can bring home.
struct MQuestReward : Record<MQuestReward> {
    Id quest_id = 0;
    ObjectType object_type = ObjectType::Unset;
    Id object_id = 0;
    std::int64_t object_num = 0;
    Id char_id = 0;  ///< the cat that must be in the team, or 0
    std::int64_t rate = 0;

    void columns(Columns& column);
};

class MQuestRewardDao : public MasterTable<MQuestRewardDao, MQuestReward, &MQuestReward::quest_id,
                                           &MQuestReward::object_type, &MQuestReward::object_id> {
public:
    std::vector<MQuestReward> selectByQuestId(Id questId) const;
    /// These two share out the rewards that any team can get, by their object id.
    std::vector<MQuestReward> getCommonRewardList(Id questId) const;
    std::vector<MQuestReward> getEquipMaterialRewardList(Id questId) const;
    MQuestReward getRewardByCharId(Id questId, Id charId) const;
    /// Whether the errand gives that object only for a certain cat.
    bool isCharReward(Id questId, Id objectId) const;
};

}  // namespace DataBase
