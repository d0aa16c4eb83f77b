/*
 * Maps login bonuses and their daily gifts to records, linked by bonus_id. The bonus has the
 * period, read through column.date; a gift has only its day number.
 */
#include "data/master/MLoginBonus.h"

namespace DataBase {

void MLoginBonus::columns(Columns& column) {
    column("bonus_id", bonus_id);
    column("bonus_type", bonus_type);
    column("days", days);
    column("title", title);
    column("description", description);
    column.date("start_at", start_at);
    column.date("end_at", end_at);
}

void MLoginBonusReward::columns(Columns& column) {
    column("bonus_id", bonus_id);
    column("day", day);
    column("object_type", object_type);
    column("object_id", object_id);
    column("object_num", object_num);
}

}  // namespace DataBase
