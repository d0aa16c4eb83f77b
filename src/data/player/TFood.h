#pragma once

#include "data/master/MFood.h"

namespace DataBase {

/// How much of a food the player has.
struct TFood : Record<TFood> {
    Id food_id = 0;
    int food_num = 0;

    void columns(Columns& column);
};

using FoodData = std::pair<MFood, TFood>;

/// Ties go to the lower id.
bool orderByIdAsc(const FoodData& a, const FoodData& b);
bool orderByNumAsc(const FoodData& a, const FoodData& b);
bool orderByNumDesc(const FoodData& a, const FoodData& b);
bool orderByDurationAsc(const FoodData& a, const FoodData& b);
bool orderByDurationDesc(const FoodData& a, const FoodData& b);

class TFoodDao : public PlayerTable<TFoodDao, TFood, &TFood::food_id> {
public:
    FoodData getFoodData(Id foodId) const;
    std::vector<FoodData> getAllFoodData() const;
    /// The master columns and "food_num": the count of the row found when it bears that id, as the default row does
    /// for id 0, and -1 otherwise.
    ValueMap getFoodDataMap(Id foodId) const;
    std::vector<FoodData> selectOrderById() const;
    std::vector<FoodData> selectOrderByNum(bool isAscending) const;
    std::vector<FoodData> selectOrderByDuration(bool isAscending) const;
};

}  // namespace DataBase
