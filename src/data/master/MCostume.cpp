/*
 * Maps the columns of costumes and expressions onto their record fields. Both tables carry a
 * char_id, but only a costume has a period, whose two ends go through column.date.
 */
#include "data/master/MCostume.h"

namespace DataBase {

void MCostume::columns(Columns& column) {
    column("costume_id", costume_id);
    column("char_id", char_id);
    column("name", name);
    column("description", description);
    column("bangs_id", bangs_id);
    column.date("start_at", start_at);
    column.date("end_at", end_at);
}

void MExpression::columns(Columns& column) {
    column("expression_id", expression_id);
    column("char_id", char_id);
    column("type", type);
    column("eye_id", eye_id);
    column("mouth_id", mouth_id);
}

}  // namespace DataBase
