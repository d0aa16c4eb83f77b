#pragma once

#include "data/Table.h"

namespace DataBase {

/// A run of daily gifts.
struct MLoginBonus : Record<MLoginBonus> {
    Id bonus_id = 0;
    int bonus_type = 0;
    int days = 0;
    std::string title;
    std::string description;
    UnixTime start_at = 0;
    UnixTime end_at = 0;

    void columns(Columns& column);
};

class MLoginBonusDao : public MasterTable<MLoginBonusDao, MLoginBonus, &MLoginBonus::bonus_id> {};

/// One day's gift.
struct MLoginBonusReward : Record<MLoginBonusReward> {
    Id bonus_id = 0;
    int day = 0;
    ObjectType object_type = ObjectType::Unset;
    Id object_id = 0;
    std::int64_t object_num = 0;

    void columns(Columns& column);
};

/// No master file fills this table: the gifts come with the answers.
class MLoginBonusRewardDao : public MasterTable<MLoginBonusRewardDao, MLoginBonusReward, &MLoginBonusReward::bonus_id> {
};

}  // namespace DataBase
