#pragma once

#include "data/Table.h"

namespace DataBase {

/// The state of an errand. No answer fills this table; the errand API keeps the running teams.
struct TQuest : Record<TQuest> {
    Id quest_id = 0;
    int status_type = 2;

    void columns(Columns& column);
};

class TQuestDao : public PlayerTable<TQuestDao, TQuest, &TQuest::quest_id> {};

}  // namespace DataBase
