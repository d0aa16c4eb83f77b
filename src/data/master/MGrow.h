#pragma once

#include "data/Table.h"

namespace DataBase {

/// The crop of a garden field.
struct MGrow : Record<MGrow> {
    Id grow_id = -1;
    std::string name;
    Id item_id = -1;
    int item_num = 0;         ///< in a full harvest
    std::int64_t period = 0;  ///< seconds
    int price = 0;            ///< paid coins to harvest one piece early
    int max_price = 0;        ///< paid coins for the larger speed-up

    void columns(Columns& column);
};

class MGrowDao : public MasterTable<MGrowDao, MGrow, &MGrow::grow_id> {
public:
    MGrow selectByItemId(Id itemId) const;
};

}  // namespace DataBase
