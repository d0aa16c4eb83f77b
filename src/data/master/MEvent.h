#pragma once

#include "data/Table.h"

namespace DataBase {

/// An event that runs for a while.
struct MEvent : Record<MEvent> {
    Id event_id = -1;
    UnixTime start_at = 0;
    UnixTime end_at = 0;
    int type = 2;
    std::string name;
    std::string description;

    void columns(Columns& column);
};

class MEventDao : public MasterTable<MEventDao, MEvent, &MEvent::event_id> {};

}  // namespace DataBase
