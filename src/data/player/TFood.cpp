/*
 * Joins the player's food counts to the master foods and sorts the pairs. A pair holds the master
 * row first and the player's row second, so ids and durations are read from the first and counts
 * from the second. Lists start from the player's own rows, so a food without a row does not appear
 * in them.
 */
#include "data/player/TFood.h"

#include "data/Query.h"

namespace DataBase {

void TFood::columns(Columns& column) {
    column("food_id", food_id);
    column("food_num", food_num);
}

bool orderByIdAsc(const FoodData& a, const FoodData& b) { return a.first.food_id < b.first.food_id; }

bool orderByNumAsc(const FoodData& a, const FoodData& b) {
    return std::tie(a.second.food_num, a.first.food_id) < std::tie(b.second.food_num, b.first.food_id);
}

bool orderByNumDesc(const FoodData& a, const FoodData& b) {
    // Only the counts change sides; the ids keep theirs, so ties still run upwards. Counts 5 and 3
    // compare as 3 < 5, which puts the 5 first.
    return std::tie(b.second.food_num, a.first.food_id) < std::tie(a.second.food_num, b.first.food_id);
}

bool orderByDurationAsc(const FoodData& a, const FoodData& b) {
    return std::tie(a.first.duration, a.first.food_id) < std::tie(b.first.duration, b.first.food_id);
}

bool orderByDurationDesc(const FoodData& a, const FoodData& b) {
    return std::tie(b.first.duration, a.first.food_id) < std::tie(a.first.duration, b.first.food_id);
}

FoodData TFoodDao::getFoodData(Id foodId) const {
    return {MFoodDao::getInstance()->selectById(foodId), selectById(foodId)};
}

std::vector<FoodData> TFoodDao::getAllFoodData() const {
    return mapRows(selectAll(), [this](const TFood& row) { return getFoodData(row.food_id); });
}

ValueMap TFoodDao::getFoodDataMap(Id foodId) const {
    const auto [master, owned] = getFoodData(foodId);
    ValueMap map = master.toValueMap();
    // An absent food 7 comes back as a default row with id 0, so the ids differ and the count is
    // -1, which stays distinct from an owned row with count 0.
    map["food_num"] = owned.food_id == foodId ? owned.food_num : -1;
    return map;
}

std::vector<FoodData> TFoodDao::selectOrderById() const { return sorted(getAllFoodData(), orderByIdAsc); }

std::vector<FoodData> TFoodDao::selectOrderByNum(bool isAscending) const {
    return sorted(getAllFoodData(), isAscending, orderByNumAsc, orderByNumDesc);
}

std::vector<FoodData> TFoodDao::selectOrderByDuration(bool isAscending) const {
    return sorted(getAllFoodData(), isAscending, orderByDurationAsc, orderByDurationDesc);
}

}  // namespace DataBase
