/*
 * Maps the event columns to MEvent; both ends of the period go through the plain column call, not
 * column.date.
 */
#include "data/master/MEvent.h"

namespace DataBase {

void MEvent::columns(Columns& column) {
    column("event_id", event_id);
    column("start_at", start_at);
    column("end_at", end_at);
    column("type", type);
    column("name", name);
    column("description", description);
}

}  // namespace DataBase
