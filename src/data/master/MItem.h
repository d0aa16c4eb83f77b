#pragma once

#include "data/Table.h"

namespace DataBase {

enum class ItemType { Currency = 1, GachaTicket = 2, Material = 3, None = 4 };

/// Where a material comes from. As a filter, `Quest` takes in `QuestUnavailable`.
enum class AcquisitionType { Garden = 1, Quest = 2, QuestUnavailable = 3, All = 4 };

/// A material, the gacha ticket or a currency.
struct MItem : Record<MItem> {
    Id item_id = -1;
    ItemType type = ItemType::None;
    std::string name;
    std::string description;
    std::int64_t sale_price = 0;
    UnixTime effect_start_at = 0;
    UnixTime effect_start_st = 0;  ///< the end of the period
    AcquisitionType acquisition_id = AcquisitionType::All;
    std::string acquisition;
    std::int64_t rarity = 0;
    std::int64_t exp = 0;  ///< what one unit gives when it strengthens clothes

    void columns(Columns& column);
};

class MItemDao : public MasterTable<MItemDao, MItem, &MItem::item_id> {
public:
    std::vector<MItem> selectByType(ItemType type) const;
    MItem selectByGachaTicket() const;
};

}  // namespace DataBase
