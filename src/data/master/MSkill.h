#pragma once

#include "data/Table.h"

namespace DataBase {

/// What a piece of clothing does for an errand.
struct MSkill : Record<MSkill> {
    Id skill_id = -1;
    std::string name;
    std::string description;
    int effect_type = 0;
    std::int64_t effect_value1 = 0;
    std::int64_t effect_value2 = 0;
    UnixTime start_at = 0;
    UnixTime end_at = 0;  ///< 0 when there is no start

    void columns(Columns& column);
};

class MSkillDao : public MasterTable<MSkillDao, MSkill, &MSkill::skill_id> {};

}  // namespace DataBase
