#pragma once

#include "net/BaseApi.h"

namespace Network {

// Sort orders for drawn clothes; the equip id breaks ties. "Ascending" is by rank: it puts the rarest first.
bool orderByRarityAsc(const Value& left, const Value& right);
bool orderByRarityDesc(const Value& left, const Value& right);

/// Draws from a gacha and prepares the prizes for the show.
class GachaPlayApi : public Api<GachaPlayApi> {
public:
    void sendApi(int gachaId, int paymentType, int playTimes);
    void sendTutorialApi() { loadFrom("Tutorial/GachaPlay.data"); }

    /// The rarest prize, then the others from the commonest up; each with its master fields and "isNew".
    const ValueVector& getResponseReward() const { return rewardList_; }
    const ValueVector& getRewardList() const { return rewardList_; }
    void setRewardList(ValueVector rewards) { rewardList_ = std::move(rewards); }

    /// A prize of the last draw went to the present box.
    bool isMailBox = false;

private:
    void setup(const ValueMap& answer) override;
    void listRewards(const ValueVector& rewards);

    ValueVector rewardList_;
};

}  // namespace Network
