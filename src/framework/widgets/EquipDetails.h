#pragma once

#include "data/master/MSkill.h"
#include "data/player/TEquip.h"
#include "framework/base/Triad.h"

namespace Scenes {

/// A piece of clothing with its skill: one of the player's own, or one known only from the master table.
struct EquipDetails : Model {
    void getDataByEquipId(Id equipId) { take({DataBase::MEquipDao::getInstance()->selectById(equipId), {}}); }
    void getDataBySerialId(Id serialId) { take(DataBase::TEquipDao::getInstance()->selectJoinMasterById(serialId)); }

    std::int64_t getLevel() const { return std::max<std::int64_t>(userEquip.level, 1); }
    std::string getSkillName() const { return skill.name.empty() ? "なし" : skill.name; }

    DataBase::MEquip equip;
    DataBase::TEquip userEquip;
    DataBase::MSkill skill;

private:
    void take(const DataBase::EquipData& data) {
        std::tie(equip, userEquip) = data;
        skill = DataBase::MSkillDao::getInstance()->selectById(equip.skill_id);
    }
};

}  // namespace Scenes
