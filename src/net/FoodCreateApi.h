#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Cooks one food from its recipe.
class FoodCreateApi : public Api<FoodCreateApi> {
public:
    void sendApi(Id foodId) { send("food/create", {{"food_id", foodId}}); }
    void sendTutorialApi() { loadFrom("Tutorial/FoodCreate.data"); }

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
