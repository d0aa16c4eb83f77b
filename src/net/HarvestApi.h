#pragma once

#include "net/BaseApi.h"

namespace Network {

/// Harvests a field, when it is ripe or ahead of time for paid coins.
class HarvestApi : public Api<HarvestApi> {
public:
    enum class UseCoinType { None = 0, One = 1, Max = 2 };

    void sendApi(Id growId, UseCoinType useCoin) {
        send("garden/harvest", {{"grow_id", growId}, {"use_coin", useCoin}});
    }
    void sendTutorialApi() { loadFrom("Tutorial/Harvest.data"); }

    /// The "item_id" and "item_num" that came in; empty when nothing did.
    ValueMap getResponseHarvestItem() const;
    /// True when less came in than the crop yields, because the player can hold no more.
    bool isTruncationHarvestItem() const;

private:
    void setup(const ValueMap& answer) override;
};

}  // namespace Network
