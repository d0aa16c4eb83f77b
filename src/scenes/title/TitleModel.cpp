/*
 * Prepares the title's data and clears receipts left on file before the game logs in. It also
 * answers whether this device has an account and whether a typed take-over id is its own.
 */
#include "scenes/title/TitleModel.h"

#include "data/DataManager.h"
#include "framework/Prelude.h"
#include "net/PlatformUtils.h"
#include "net/StoredKeys.h"
#include "net/TitleApi.h"
#include "platform/TapjoyInterface.h"

namespace Scenes {

void TitleModel::initModel() {
    Network::PlatformUtils::getInstance()->setIsCheckVersion(false);
    TapjoyInterface::getInstance()->initTapjoy();
    DataBase::DataManager::getInstance()->setTableData(true);
}

bool TitleModel::hasAccount() { return !UserData::getInstance()->getUserId().empty(); }

// Needs setShopManager to have been called. With no receipt on file, then runs at once, before
// this method returns; otherwise it is handed to the shop manager as its completeCallback.
void TitleModel::sendRecipt(Callback<> then) {
    // The app may have ended between the payment and the writing of its receipt.
    ShopManager::saveFile();
    if (!shopManager_->isNotificationFromFile()) return then();

    shopManager_->completeCallback = std::move(then);
    auto* api = Network::TitleApi::getInstance();
    api->whenCompleted(this, [this](Network::TitleApiType answered) {
        // Receipts go out after the login has answered; other answers are passed over.
        if (answered == Network::TitleApiType::Login) shopManager_->sendReciptFromFile();
    });
    api->authLogin();
}

void TitleModel::clearResourceVersion() { Network::PlatformUtils::getInstance()->removeResourceFile(); }

// An exact comparison, so it relies on the entry form having trimmed the typed id.
bool TitleModel::isOwnTakeOverId() const {
    return takeOverId_ == UserDefault::getInstance()->getStringForKey(Network::kTransferIdKey);
}

}  // namespace Scenes
