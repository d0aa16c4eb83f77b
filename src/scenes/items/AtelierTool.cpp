/*
 * Works out levels and experience of clothing from the master tables, and turns the filter and
 * sort choices of the item screens into queries on the player's tables. Each list function picks
 * one select for its order and leaves the sorting to it. Clothing takes a second step, in which
 * each row is joined with the cat that wears the piece. No state is kept here, so the calls need
 * no order among themselves, and a sort order outside the known values ends in an empty list.
 */
#include "scenes/items/AtelierTool.h"

#include "data/Query.h"
#include "data/master/MConstant.h"

namespace Atelier {

using namespace DataBase;
using namespace Define::Sort;
using Define::ItemList::GetType;

namespace {

constexpr bool kAscending = true;
constexpr bool kDescending = false;

// The table holds running totals, not the cost of a single level; getExpPercent gets that cost by
// subtracting two neighbours.
std::int64_t expOfLevel(std::int64_t level) { return MEquipLevelDao::getInstance()->getExp(level); }

// The source can be a tab number cast to the enum, so a value without an enumerator has to be
// expected. It falls out of the switch and gives nullopt.
std::optional<AcquisitionType> filterOf(GetType source) {
    switch (source) {
        case GetType::All: return AcquisitionType::All;
        case GetType::Garden: return AcquisitionType::Garden;
        case GetType::Quest: return AcquisitionType::Quest;
    }
    return std::nullopt;
}

// A template because normal and event presents have separate sort enums. Both have the three names
// used here, and any other order gives an empty list.
template <class Order>
std::vector<PresentData> selectPresents(PresentType type, Order order) {
    const auto* presents = TPresentDao::getInstance();
    if (order == Order::Standard) return presents->selectPresentDataOrderById(type, kDescending);
    if (order == Order::NumDesc) return presents->selectPresentDataOrderByNum(type, kDescending);
    if (order == Order::NumAsc) return presents->selectPresentDataOrderByNum(type, kAscending);
    return {};
}

std::vector<EquipData> selectEquips(Define::EquipType part, SortTypeEquip order) {
    const auto* clothes = TEquipDao::getInstance();
    switch (order) {
        case SortTypeEquip::Serial: return clothes->selectAllJoinMasterOrderBySerial(part, kDescending);
        case SortTypeEquip::Rarity: return clothes->selectAllJoinMasterOrderByRarity(part, kDescending);
        case SortTypeEquip::Level: return clothes->selectAllJoinMasterOrderByLevel(part, kDescending);
        case SortTypeEquip::Attack: return clothes->selectAllJoinMasterOrderByAttack(part, kDescending);
        case SortTypeEquip::Favorite: return clothes->selectAllJoinMasterOrderByFavorite(part, kDescending);
    }
    return {};
}

}  // namespace

// The limit depends on the rarity, and a level above it counts as the last one too.
bool AtelierTool::isMaxLevel(std::int64_t level, std::int64_t rarity) {
    return level >= MConstantDao::getInstance()->getEqipMaxLevel(rarity);
}

// Experience is a running total, so with 180 gathered and the next level at 250, 70 is missing.
// The last level is ruled out first, so no level beyond it is looked up.
std::int64_t AtelierTool::getNextExp(std::int64_t level, std::int64_t rarity, std::int64_t exp) {
    return isMaxLevel(level, rarity) ? -1 : expOfLevel(level + 1) - exp;
}

// If the level starts at 100 and the next at 300, a total of 150 gives (150 - 100) / 200 * 100 =
// 25. A step of 0 or less gives 0 and avoids the division.
float AtelierTool::getExpPercent(std::int64_t level, std::int64_t rarity, std::int64_t exp) {
    if (isMaxLevel(level, rarity)) return 100;
    const std::int64_t start = expOfLevel(level);
    const std::int64_t step = expOfLevel(level + 1) - start;
    return step > 0 ? static_cast<float>(exp - start) / static_cast<float>(step) * 100 : 0;
}

std::vector<ItemData> AtelierTool::createMaterialList(GetType source, SortTypeMaterial order) {
    const std::optional<AcquisitionType> filter = filterOf(source);
    if (!filter) return {};
    const auto* items = TItemDao::getInstance();
    switch (order) {
        case SortTypeMaterial::Standard: return items->selectMaterialByGetTypeOrderById(*filter);
        case SortTypeMaterial::NumDesc: return items->selectMaterialByGetTypeOrderByNum(*filter, kDescending);
        case SortTypeMaterial::NumAsc: return items->selectMaterialByGetTypeOrderByNum(*filter, kAscending);
    }
    return {};
}

std::vector<FoodData> AtelierTool::createFoodList(SortTypeFood order) {
    const auto* foods = TFoodDao::getInstance();
    switch (order) {
        case SortTypeFood::Standard: return foods->selectOrderById();
        case SortTypeFood::NumDesc: return foods->selectOrderByNum(kDescending);
        case SortTypeFood::NumAsc: return foods->selectOrderByNum(kAscending);
        case SortTypeFood::DurationDesc: return foods->selectOrderByDuration(kDescending);
        case SortTypeFood::DurationAsc: return foods->selectOrderByDuration(kAscending);
    }
    return {};
}

std::vector<PresentData> AtelierTool::createPresentList(SortTypePresentNormal order) {
    return selectPresents(PresentType::Normal, order);
}

std::vector<PresentData> AtelierTool::createEventPresentList(SortTypePresentEvent order) {
    // UseDate exists for event presents alone, so the shared selectPresents does not know it and
    // would answer with an empty list.
    if (order != SortTypePresentEvent::UseDate) return selectPresents(PresentType::Event, order);
    return TPresentDao::getInstance()->selectPresentDataOrderByUseDate(PresentType::Event);
}

std::vector<EquipRecord> AtelierTool::createEquipList(Define::EquipType part, SortTypeEquip order) {
    return mapRows(selectEquips(part, order),
                   [](const EquipData& piece) { return createEquipData(piece.first, piece.second); });
}

// The wearer is found through the serial id of the player's own piece, not the master id, as a
// player can own several of one kind. An id of 0 or less becomes -1, the mark for no cat.
EquipRecord AtelierTool::createEquipData(const MEquip& mEquip, const TEquip& tEquip) {
    const Id wearer = TCharacterDao::getInstance()->selectByEquipSerialId(tEquip.serial_id).char_id;
    return {mEquip, tEquip, wearer > 0 ? wearer : -1};
}

}  // namespace Atelier
