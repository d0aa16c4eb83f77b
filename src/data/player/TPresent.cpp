/*
 * Joins the player's presents to the master presents, master row first, and offers them filtered
 * and sorted. The ordered lists go through selectOfType(), which joins every row before filtering,
 * because the use period that decides between normal and event stands in the master row. Sorting
 * comes last and works on the filtered copy.
 */
#include "data/player/TPresent.h"

#include "data/Query.h"

namespace DataBase {

void TPresent::columns(Columns& column) {
    column("present_id", present_id);
    column("present_num", present_num);
}

bool orderByIdAsc(const PresentData& a, const PresentData& b) { return a.first.present_id < b.first.present_id; }

bool orderByIdDesc(const PresentData& a, const PresentData& b) { return b.first.present_id < a.first.present_id; }

bool orderByNumAsc(const PresentData& a, const PresentData& b) {
    return std::tie(a.second.present_num, a.first.present_id) < std::tie(b.second.present_num, b.first.present_id);
}

bool orderByNumDesc(const PresentData& a, const PresentData& b) {
    // Swapping only the counts turns their order round while the ids still ascend: with two each
    // of presents 4 and 9, (2, 4) < (2, 9) puts 4 first.
    return std::tie(b.second.present_num, a.first.present_id) < std::tie(a.second.present_num, b.first.present_id);
}

bool orderByUseEndDate(const PresentData& a, const PresentData& b) {
    return std::tie(a.first.use_start_st, a.first.present_id) < std::tie(b.first.use_start_st, b.first.present_id);
}

namespace {

/// The lists go by the use period alone, unlike `MPresent::present_type`.
bool isListedAs(const MPresent& present, PresentType type) {
    // An event present needs both values above 0. One zero is enough to make it normal: 100 and 0
    // go to the normal list, 100 and 200 to the event list. Any other type, None included, accepts
    // every present.
    switch (type) {
        case PresentType::Normal: return present.use_start_at == 0 || present.use_start_st == 0;
        case PresentType::Event: return present.use_start_at > 0 && present.use_start_st > 0;
        default: return true;
    }
}

}  // namespace

PresentData TPresentDao::getPresentData(Id presentId) const {
    return {MPresentDao::getInstance()->selectById(presentId), selectById(presentId)};
}

ValueMap TPresentDao::getPresentDataMap(Id presentId) const {
    const auto [master, owned] = getPresentData(presentId);
    ValueMap map = master.toValueMap();
    // For a present 7 that the player lacks, the default row bears id 0, so the map gets -1 and
    // not the default count of 0.
    map["present_num"] = owned.present_id == presentId ? owned.present_num : -1;
    return map;
}

std::vector<PresentData> TPresentDao::getAllPresentData(PresentType type) const {
    // Passing None switches the filter off, so both types give the same unsorted list. Callers
    // that want one type alone need the ordered queries.
    return type == PresentType::Normal || type == PresentType::Event ? selectOfType(PresentType::None)
                                                                     : std::vector<PresentData>();
}

std::vector<PresentData> TPresentDao::selectPresentDataOrderById(PresentType type, bool isAscending) const {
    return sorted(selectOfType(type), isAscending, orderByIdAsc, orderByIdDesc);
}

std::vector<PresentData> TPresentDao::selectPresentDataOrderByNum(PresentType type, bool isAscending) const {
    return sorted(selectOfType(type), isAscending, orderByNumAsc, orderByNumDesc);
}

std::vector<PresentData> TPresentDao::selectPresentDataOrderByUseDate(PresentType type) const {
    return sorted(selectOfType(type), orderByUseEndDate);
}

std::vector<PresentData> TPresentDao::selectOfType(PresentType type) const {
    return keepIf(mapRows(selectAll(), [this](const TPresent& row) { return getPresentData(row.present_id); }),
                  [type](const PresentData& present) { return isListedAs(present.first, type); });
}

}  // namespace DataBase
