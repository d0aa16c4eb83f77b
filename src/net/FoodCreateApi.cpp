/*
 * Tracks the cooked food under its master name, then renews foods and items from the answer before
 * reporting completion.
 */
#include "net/FoodCreateApi.h"

#include "data/master/MFood.h"
#include "net/Reporting.h"
#include "net/TableUpdates.h"

namespace Network {

void FoodCreateApi::setup(const ValueMap& answer) {
    const Id foodId = getDataLL(getParams(), "food_id");
    trackOutsideTutorial(TrackType::CreateFood, DataBase::MFoodDao::getInstance()->selectById(foodId).name,
                         std::to_string(foodId));
    replaceTablesAndUser(answer, {"foods", "items"});
    completedCallback();
}

}  // namespace Network
