/*
 * Takes over items and grows after a harvest, and tracks only those that used coins. An answer
 * without a harvested item goes to the error display instead: no table is touched and
 * completedCallback does not run.
 */
#include "net/HarvestApi.h"

#include "data/master/MGrow.h"
#include "net/Presenter.h"
#include "net/Reporting.h"
#include "net/TableUpdates.h"

namespace Network {

ValueMap HarvestApi::getResponseHarvestItem() const {
    const ValueVector& harvests = getDataVec(getResponse(), "harvests");
    return harvests.empty() ? ValueMap() : harvests.front().asValueMap();
}

bool HarvestApi::isTruncationHarvestItem() const {
    const auto crop = DataBase::MGrowDao::getInstance()->selectById(getDataLL(getParams(), "grow_id"));
    // A crop that yields 10 with only 7 received counts as truncated; the full 10 does not.
    return getDataInt(getResponseHarvestItem(), "item_num") < crop.item_num;
}

void HarvestApi::setup(const ValueMap& answer) {
    if (getResponseHarvestItem().empty()) {
        Presenter::current().showErrorToHome();
        return;
    }
    replaceTablesAndUser(answer, {"items", "grows"});

    const Id growId = getDataLL(getParams(), "grow_id");
    const auto useCoin = static_cast<UseCoinType>(getDataLL(getParams(), "use_coin"));
    if (useCoin != UseCoinType::None) {
        trackOutsideTutorial(useCoin == UseCoinType::One ? TrackType::HarvestQuickOne : TrackType::HarvestQuickAll,
                             DataBase::MGrowDao::getInstance()->selectById(growId).name, std::to_string(growId));
    }
    completedCallback();
}

}  // namespace Network
