#pragma once

#include "data/master/MCostume.h"

namespace DataBase {

/// A costume that the player owns.
struct TCostume : Record<TCostume> {
    Id costume_id = 0;

    void columns(Columns& column);
};

using CostumeData = std::pair<MCostume, TCostume>;

class TCostumeDao : public PlayerTable<TCostumeDao, TCostume, &TCostume::costume_id> {
public:
    CostumeData getCostumeData(Id costumeId) const;
    /// Those that belong to one cat.
    std::vector<CostumeData> getCharaCostumeData(Id charId) const;
};

}  // namespace DataBase
