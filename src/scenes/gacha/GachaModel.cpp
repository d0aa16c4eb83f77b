/*
 * Answers the scene's and the view's questions about gachas from the list API, the play API and
 * the master tables. It keeps no copy of the list, so its indexes have a meaning only for the list
 * that the API holds now. The page on show and the chosen draw are separate: the player may turn
 * the page without changing what is being bought.
 */
#include "scenes/gacha/GachaModel.h"

#include "data/master/MBanner.h"
#include "framework/Prelude.h"
#include "net/GachaPlayApi.h"

namespace Scenes {
namespace {

using namespace DataBase;
using Network::GachaListApi;

constexpr int kTollCoinGacha = 2;

}  // namespace

const ValueVector& GachaModel::getGachaList() { return GachaListApi::getInstance()->getGachaList(); }

ValueMap GachaModel::getGachaData(int index) {
    return index >= 0 && index < getGachaCount() ? getGachaList()[index].asValueMap() : ValueMap();
}

std::optional<GachaOffer> GachaModel::getOffer(const ValueMap& gacha, int paymentIndex) {
    const ValueVector payments = UtilTool::getValueVector(gacha, "payment");
    // An empty entry counts as no payment, just like an index past the end: with two payments,
    // index 2 gives none.
    if (paymentIndex >= std::ssize(payments) || payments[paymentIndex].asValueMap().empty()) return std::nullopt;
    return GachaOffer::from(payments[paymentIndex].asValueMap());
}

bool GachaModel::isTollCoinGacha(const ValueMap& gacha) {
    return UtilTool::getInt(gacha, "gacha_type") == kTollCoinGacha;
}

// Takes the prizes whose "recommend" is above 0 and pairs each with its skill. An equip that comes
// back with the id -1 is left out.
std::vector<GachaModel::Pickup> GachaModel::getBoxListByPickupItem(const ValueMap& gacha) {
    std::vector<Pickup> pickups;
    for (const Value& prize : UtilTool::getValueVector(gacha, "box")) {
        if (UtilTool::getInt(prize.asValueMap(), "recommend") <= 0) continue;
        const MEquip equip = MEquipDao::getInstance()->selectById(UtilTool::getInt64(prize.asValueMap(), "object_id"));
        if (equip.equip_id != -1) pickups.emplace_back(equip, MSkillDao::getInstance()->selectById(equip.skill_id));
    }
    return pickups;
}

const ValueVector& GachaModel::getRewardList() { return Network::GachaPlayApi::getInstance()->getResponseReward(); }

std::string GachaModel::getBannerPath() { return DataBase::MBannerDao::getInstance()->selectEventImagePath(); }

bool GachaModel::isSelectedGachaOver() const {
    const ValueMap gacha = getSelectedGachaData();
    const double start = UtilTool::getDouble(gacha, "start_at");
    const double end = UtilTool::getDouble(gacha, "end_at");
    const auto now = static_cast<double>(UtilTool::getTimestampSeconds());
    // Both ends of the period must be set. With a start of 100 and an end of 0 the gacha never
    // counts as over.
    return start > 0 && end > 0 && !UtilTool::betweenUnixTime(start, end, now);
}

// Overwrites the page and the choice together, so it has to run before the new list is drawn or a
// draw is offered again.
void GachaModel::initSelectedIndex() {
    showIndex = selectedIndex = GachaListApi::getInstance()->getLastPlayGachaIndex();
    selectedPaymentIndex = GachaListApi::getInstance()->getLastPlayPaymentIndex();
}

bool GachaModel::setFreeCoinGachaIndex() {
    const int index = GachaListApi::getInstance()->getDayFreeIndex();
    // Moves the page only and leaves the selection alone. A negative index means that there is no
    // free draw, and the page stays where it is.
    if (index >= 0) showIndex = index;
    return index >= 0;
}

}  // namespace Scenes
