/*
 * Binds the columns of a skill to its fields and tidies up its period.
 */
#include "data/master/MSkill.h"

namespace DataBase {

void MSkill::columns(Columns& column) {
    column("skill_id", skill_id);
    column("name", name);
    column("description", description);
    column("effect_type", effect_type);
    column("effect_value1", effect_value1);
    column("effect_value2", effect_value2);
    column.date("start_at", start_at);
    column.date("end_at", end_at);
    // An end without a start is dropped; this has to stay below the two date columns, which set
    // the values.
    if (start_at == 0) {
        end_at = 0;
    }
}

}  // namespace DataBase
