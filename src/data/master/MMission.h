#pragma once

#include "data/Table.h"

namespace DataBase {

enum class MissionType { None, Normal, Daily, Order };

/// What a mission asks for.
enum class ConditionType {
    None = 0,
    Login = 1,
    Item = 2,
    Food = 3,
    Equip = 4,
    Quest = 5,
    Gacha = 6,
    Stroke = 7,
    CraftPresent = 8,
    GivePresent = 9,
};

/// A mission, or a cat's order.
struct MMission : Record<MMission> {
    Id mission_id = -1;
    MissionType category = MissionType::None;
    int weekday = 0;
    std::string title;
    std::string description;
    ConditionType condition_type = ConditionType::None;
    Id condition_filter = 0;  ///< the item, food, clothes, present or errand that counts
    int condition_value = 0;  ///< how many
    Id need_mission_id = 0;   ///< the mission before this one, or 0
    UnixTime start_at = 0;
    UnixTime end_at = 0;  ///< 0 when there is no start

    void columns(Columns& column);
};

class MMissionDao : public MasterTable<MMissionDao, MMission, &MMission::mission_id> {
public:
    /// A default record when the mission is of another type.
    MMission getMissionByCategory(Id missionId, MissionType type) const;
    /// Whether another mission follows this one.
    bool isNeedMissionId(Id missionId) const;
};

/// A reward of a mission. An errand or a garden field is given by unlocking it.
struct MMissionReward : Record<MMissionReward> {
    Id mission_id = 0;
    ObjectType object_type = ObjectType::Unset;
    Id object_id = 0;
    std::int64_t object_num = 0;

    void columns(Columns& column);
};

class MMissionRewardDao : public MasterTable<MMissionRewardDao, MMissionReward, &MMissionReward::mission_id,
                                             &MMissionReward::object_type, &MMissionReward::object_id> {
public:
    std::vector<MMissionReward> selectByMissionId(Id missionId) const;
    /// The reward that unlocks an errand, or a garden field.
    MMissionReward getQuestMMissionReward(Id questId) const;
    MMissionReward selectMissionRewardByGrow(Id growId) const;

private:
    MMissionReward selectByObject(ObjectType type, Id objectId) const;
};

}  // namespace DataBase
