/*
 * Names the columns of the waiting messages, one for each field of a row.
 */
#include "data/player/TMessage.h"

namespace DataBase {

void TMessage::columns(Columns& column) {
    column("message_id", message_id);
    column("created_at", created_at);
    column("name", name);
    column("char_id", char_id);
    column("message", message);
    column("url", url);
}

}  // namespace DataBase
