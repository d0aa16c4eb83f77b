/*
 * Wipes what the device keeps of an account: the user record, the listed settings and the marks of
 * the guides that were read.
 */
#include "net/StoredKeys.h"

#include "data/UserData.h"

namespace Network {
namespace {

constexpr int kGuideCount = 8;
// A new setting that belongs to the account must be listed here, or it survives the change to
// another account.
constexpr const char* kAccountKeys[] = {
    "infoTodayFlg", "showInfoTime", "favoriteCatId", kTransferIdKey, "pushOk", kFreeGachaPlayTimeKey,
    "sortE",        "sortM",        "sortF",         "sortPEv",      "sortPN", "doneReview"};

}  // namespace

void forgetAccount() {
    CommonData::UserData::destroyInstance();
    auto* stored = engine::UserDefault::getInstance();
    for (const char* key : kAccountKeys) stored->deleteValueForKey(key);
    // Covers the guides 0 to 7, that is the keys "initNavi0" to "initNavi7".
    for (int guide = 0; guide < kGuideCount; ++guide) stored->deleteValueForKey(guideReadKey(guide));
    stored->flush();
}

}  // namespace Network
