/*
 * Names the two columns of the errand state table.
 */
#include "data/player/TQuest.h"

namespace DataBase {

void TQuest::columns(Columns& column) {
    column("quest_id", quest_id);
    column("status_type", status_type);
}

}  // namespace DataBase
