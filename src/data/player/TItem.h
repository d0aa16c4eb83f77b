#pragma once

#include "data/master/MItem.h"

namespace DataBase {

/// How much of a material, the gacha ticket or a currency the player has.
struct TItem : Record<TItem> {
    Id item_id = 0;
    int item_num = 0;

    void columns(Columns& column);
};

using ItemData = std::pair<MItem, TItem>;

/// Ties go to the lower id.
bool orderByIdAsc(const ItemData& a, const ItemData& b);
bool orderByNumAsc(const ItemData& a, const ItemData& b);
bool orderByNumDesc(const ItemData& a, const ItemData& b);

class TItemDao : public PlayerTable<TItemDao, TItem, &TItem::item_id> {
public:
    ItemData getItemData(Id itemId) const;
    std::vector<ItemData> getAllItemData() const;
    /// The player's columns laid over the master's. Without a player row, "item_id" is 0 and "item_num" -1.
    ValueMap getItemDataMap(Id itemId) const;

    ItemData selectTollCoin() const;
    ItemData selectFreeCoin() const;
    /// Reports the master data as broken unless it has exactly one ticket item.
    ItemData selectTicket() const;
    /// Every item of the type, owned or not.
    std::vector<ItemData> selectByType(ItemType type) const;

    /// These three list only what the player has a row for.
    std::vector<ItemData> selectMaterial() const;
    std::vector<ItemData> selectMaterialByGetTypeOrderById(AcquisitionType filter) const;
    std::vector<ItemData> selectMaterialByGetTypeOrderByNum(AcquisitionType filter, bool isAscending) const;
};

}  // namespace DataBase
