#pragma once

#include "data/master/MGrow.h"

namespace DataBase {

/// A garden field that is open.
struct TGrow : Record<TGrow> {
    Id grow_id = 0;
    UnixTime grow_start_at = 0;  ///< despite its name, when the field becomes ready

    void columns(Columns& column);
};

using GrowData = std::pair<MGrow, TGrow>;

class TGrowDao : public PlayerTable<TGrowDao, TGrow, &TGrow::grow_id> {
public:
    GrowData getGrowData(Id growId) const;
    std::vector<GrowData> getAllGrowData() const;
};

}  // namespace DataBase
