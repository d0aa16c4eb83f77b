/*
 * Joins the player's item counts to the master items, master row first. There are two ways in:
 * selectByType() walks the master items and so includes those the player lacks, while the material
 * lists walk the player's rows and then filter and sort them. Coins are found through ids kept in
 * the constants, the ticket through its type.
 */
#include "data/player/TItem.h"

#include "data/DataManager.h"
#include "data/Query.h"
#include "data/master/MConstant.h"

namespace DataBase {

void TItem::columns(Columns& column) {
    column("item_id", item_id);
    column("item_num", item_num);
}

bool orderByIdAsc(const ItemData& a, const ItemData& b) { return a.first.item_id < b.first.item_id; }

bool orderByNumAsc(const ItemData& a, const ItemData& b) {
    return std::tie(a.second.item_num, a.first.item_id) < std::tie(b.second.item_num, b.first.item_id);
}

bool orderByNumDesc(const ItemData& a, const ItemData& b) {
    return std::tie(b.second.item_num, a.first.item_id) < std::tie(a.second.item_num, b.first.item_id);
}

ItemData TItemDao::getItemData(Id itemId) const {
    return {MItemDao::getInstance()->selectById(itemId), selectById(itemId)};
}

std::vector<ItemData> TItemDao::getAllItemData() const {
    return mapRows(selectAll(), [this](const TItem& row) { return getItemData(row.item_id); });
}

ValueMap TItemDao::getItemDataMap(Id itemId) const {
    const auto [master, owned] = getItemData(itemId);
    ValueMap map = owned.toValueMap();
    // merge() leaves keys that are already present alone, so the player's "item_id" wins over the
    // master's. The player's map must therefore come first.
    map.merge(master.toValueMap());
    if (!isById(itemId)) {
        map["item_num"] = -1;
    }
    return map;
}

ItemData TItemDao::selectTollCoin() const { return getItemData(MConstantDao::getInstance()->getTollCoinId()); }

ItemData TItemDao::selectFreeCoin() const { return getItemData(MConstantDao::getInstance()->getFreeCoinId()); }

ItemData TItemDao::selectTicket() const {
    const std::vector<ItemData> tickets = selectByType(ItemType::GachaTicket);
    // The list comes from the master items, so a player without tickets still passes. With none or
    // several in the master data, the caller gets a default pair after the report.
    if (tickets.size() != 1) {
        DataManager::getInstance()->brokenMasterCallback();
        return {};
    }
    return tickets.front();
}

std::vector<ItemData> TItemDao::selectByType(ItemType type) const {
    return mapRows(MItemDao::getInstance()->selectByType(type),
                   [this](const MItem& item) { return ItemData(item, selectById(item.item_id)); });
}

std::vector<ItemData> TItemDao::selectMaterial() const {
    return keepIf(getAllItemData(), [](const ItemData& item) { return item.first.type == ItemType::Material; });
}

std::vector<ItemData> TItemDao::selectMaterialByGetTypeOrderById(AcquisitionType filter) const {
    const auto passes = [filter](const ItemData& item) {
        const AcquisitionType way = item.first.acquisition_id;
        // The quest filter also accepts materials whose quest is unavailable, so they stay in the
        // quest list; the other filters, apart from All, need an exact match.
        return filter == AcquisitionType::All || way == filter ||
               (filter == AcquisitionType::Quest && way == AcquisitionType::QuestUnavailable);
    };
    return sorted(keepIf(selectMaterial(), passes), orderByIdAsc);
}

std::vector<ItemData> TItemDao::selectMaterialByGetTypeOrderByNum(AcquisitionType filter, bool isAscending) const {
    // The id order of the input does not matter here, since both comparators settle equal counts
    // by id themselves.
    return sorted(selectMaterialByGetTypeOrderById(filter), isAscending, orderByNumAsc, orderByNumDesc);
}

}  // namespace DataBase
