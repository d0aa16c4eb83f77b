#pragma once

#include "data/Table.h"

namespace DataBase {

/// A gacha, and the box that it draws from.
struct MGacha : Record<MGacha> {
    Id gacha_id = -1;
    UnixTime start_at = 0;
    UnixTime end_at = 0;
    Id box_id = 0;
    int type = 0;
    std::string title;
    std::string description;

    void columns(Columns& column);
};

class MGachaDao : public MasterTable<MGachaDao, MGacha, &MGacha::gacha_id> {};

/// A prize in a box.
struct MGachaBox : Record<MGachaBox> {
    Id box_id = -1;
    Id serial_id = 0;
    ObjectType object_type = ObjectType::Unset;
    Id object_id = 0;
    std::int64_t object_num = 0;
    int rate = 0;  ///< its weight in the box
    int recommend = 0;

    void columns(Columns& column);
};

class MGachaBoxDao : public MasterTable<MGachaBoxDao, MGachaBox, &MGachaBox::box_id, &MGachaBox::serial_id> {
public:
    std::vector<MGachaBox> selectByBoxId(Id boxId) const;
};

}  // namespace DataBase
