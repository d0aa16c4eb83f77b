#include "net/OptionApi.h"

#include "data/UserData.h"
#include "net/AnswerFields.h"
#include "net/PlatformUtils.h"
#include "net/RequestFields.h"
#include "net/StoredKeys.h"

namespace Network {

void OptionApi::sendName() { send(ApiType::Name, "user/name", {{"name", escapeTyped(name_)}}); }

void OptionApi::setup(const ValueMap& answer) {
    if (apiType_ == ApiType::Transfer) {
        // An answer without a new id leaves the one that the player may have noted down.
        transferId_ = getResultCode() == Success ? getDataStr(answer, "transfer_id") : "";
        storeTransferId(transferId_);
    } else if (apiType_ == ApiType::Name && getResultCode() == Success) {
        CommonData::UserData::getInstance()->setUserName(name_);
        PlatformUtils::getInstance()->saveUserKeyData();
    }
    completedCallback(std::exchange(apiType_, ApiType::None));
}

}  // namespace Network
