/*
 * Moves an account here by its transfer id. On success the old account is forgotten before the new
 * one is adopted; the other way round, the new user record, guide marks and transfer id would be
 * wiped again. On any other result the present account stays, and the callback runs in both cases.
 */
#include "net/TakeOverApi.h"

#include "data/UserData.h"
#include "net/AnswerFields.h"
#include "net/PlatformUtils.h"
#include "net/RequestFields.h"
#include "net/StoredKeys.h"

namespace Network {
namespace {

using CommonData::UserData;
using engine::UserDefault;

void adoptAccount(const ValueMap& answer) {
    // Fetched after forgetAccount has destroyed the old record; a pointer taken earlier would
    // dangle.
    auto* user = UserData::getInstance();
    user->setUserId(getDataStr(answer, "user_id"));
    user->setPassword(getDataStr(answer, "password"));
    user->setBirthday(getDataStr(answer, "birthday"));
    user->setUserName(getDataStr(answer, "name"));
    user->updateUserData();
    PlatformUtils::getInstance()->saveUserKeyData();

    // The list holds the numbers of the guides already read: a 3 sets "initNavi3".
    for (const Value& guide : getDataVec(answer, "helps")) {
        UserDefault::getInstance()->setBoolForKey(guideReadKey(guide.asInt()), true);
    }
    storeTransferId(getDataStr(answer, "transfer_id"));
}

}  // namespace

void TakeOverApi::sendApi(const std::string& transferId) { send("option/transfer", transferParams(transferId)); }

const ValueMap& TakeOverApi::getResponse() const { return getDataMap(BaseApi::getResponse(), "data"); }

void TakeOverApi::setup(const ValueMap& answer) {
    if (getResultCode() == Success) {
        forgetAccount();
        adoptAccount(answer);
    }
    completedCallback();
}

}  // namespace Network
