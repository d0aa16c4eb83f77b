/*
 * Turns a garden placement into its food's master row, unless the end is reached; an end equal to
 * now already counts as over. The end travels in use_start_st.
 */
#include "net/GardenFood.h"

#include "data/master/MFood.h"
#include "engine/base/Clock.h"
#include "net/AnswerFields.h"

namespace Network {

std::optional<DataBase::MFood> placedFood(const ValueMap& placement) {
    if (getDataLL(placement, "end_at") <= engine::Clock::now()) return std::nullopt;
    DataBase::MFood food = DataBase::MFoodDao::getInstance()->selectById(getDataLL(placement, "food_id"));
    food.use_start_at = getDataLL(placement, "start_at");
    food.use_start_st = getDataLL(placement, "end_at");
    return food;
}

}  // namespace Network
