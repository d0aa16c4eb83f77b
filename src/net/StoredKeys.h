#pragma once

#include "engine/base/Clock.h"
#include "engine/services/UserDefault.h"

#include <string>

namespace Network {

// The stored settings that answers write and screens read.

/// The id with which another device can take this account over.
constexpr const char* kTransferIdKey = "createId";
/// When the free draw of the day was last used.
constexpr const char* kFreeGachaPlayTimeKey = "freeGachaPlayTime";

/// True once that first-time guide has been read.
inline std::string guideReadKey(int guide) { return "initNavi" + std::to_string(guide); }

/// Drops the user record and the stored settings that belong to the account and not to the device.
void forgetAccount();

/// An empty id is no id: the stored one stays.
inline void storeTransferId(const std::string& transferId) {
    if (transferId.empty()) return;
    engine::UserDefault::getInstance()->setStringForKey(kTransferIdKey, transferId);
    engine::UserDefault::getInstance()->flush();
}

inline void storeFreeGachaPlayTime() {
    engine::UserDefault::getInstance()->setDoubleForKey(kFreeGachaPlayTimeKey,
                                                        static_cast<double>(engine::Clock::now()));
    engine::UserDefault::getInstance()->flush();
}

}  // namespace Network
