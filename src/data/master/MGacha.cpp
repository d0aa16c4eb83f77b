/*
 * Maps gachas and the prizes in their boxes to records. The box_id of a gacha is what
 * selectByBoxId takes to list its prizes.
 */
#include "data/master/MGacha.h"

#include "data/Query.h"

namespace DataBase {

void MGacha::columns(Columns& column) {
    column("gacha_id", gacha_id);
    column("start_at", start_at);
    column("end_at", end_at);
    column("box_id", box_id);
    column("type", type);
    column("title", title);
    column("description", description);
}

void MGachaBox::columns(Columns& column) {
    column("box_id", box_id);
    column("serial_id", serial_id);
    column("object_type", object_type);
    column("object_id", object_id);
    column("object_num", object_num);
    column("rate", rate);
    column("recommend", recommend);
}

// A box alone is half of the key, which also needs serial_id, so this filters the table and gives
// an empty list for an unknown box.
std::vector<MGachaBox> MGachaBoxDao::selectByBoxId(Id boxId) const { return select(where(&MGachaBox::box_id, boxId)); }

}  // namespace DataBase
