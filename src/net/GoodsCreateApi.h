#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Makes one present from its recipe.
class GoodsCreateApi : public Api<GoodsCreateApi> {
public:
    void sendApi(Id presentId) { send("goods/create", {{"present_id", presentId}}); }
    void sendTutorialApi() { loadFrom("Tutorial/PresentCreate.data"); }

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
