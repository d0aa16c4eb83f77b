#pragma once

#include <optional>

#include "data/master/MEquip.h"
#include "data/master/MSkill.h"
#include "framework/base/Triad.h"
#include "scenes/gacha/GachaOffer.h"

namespace Scenes {

/// The gachas on offer, the page on show, and the draw that the player has chosen.
class GachaModel : public Model {
public:
    using Pickup = std::pair<DataBase::MEquip, DataBase::MSkill>;

    static const ValueVector& getGachaList();
    static int getGachaCount() { return static_cast<int>(getGachaList().size()); }
    /// Empty for an index outside the list.
    static ValueMap getGachaData(int index);
    /// None when the gacha has no such payment.
    static std::optional<GachaOffer> getOffer(const ValueMap& gacha, int paymentIndex);
    static bool isTollCoinGacha(const ValueMap& gacha);
    /// The clothes that the gacha's page shows off.
    static std::vector<Pickup> getBoxListByPickupItem(const ValueMap& gacha);
    static const ValueVector& getRewardList();
    /// The picture of the running event; empty without one.
    static std::string getBannerPath();

    ValueMap getSelectedGachaData() const { return getGachaData(selectedIndex); }
    std::optional<GachaOffer> getSelectedOffer() const {
        return getOffer(getSelectedGachaData(), selectedPaymentIndex);
    }
    bool isSelectedGachaOver() const;

    /// Goes back to the last draw, or to the first gacha.
    void initSelectedIndex();
    /// Shows the gacha with today's free draw, if there is one.
    bool setFreeCoinGachaIndex();

    int showIndex = 0;
    int selectedIndex = 0;
    int selectedPaymentIndex = 0;
    /// The next list is to be followed by the last draw again.
    bool gachaRetryFlg = false;
    /// Clothes with an effect of their own on the draw; none so far.
    std::vector<DataBase::MEquip> effectEquipList;
};

}  // namespace Scenes
