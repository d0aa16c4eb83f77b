#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

namespace platform {

/// The store's proof of one purchase.
struct Receipt {
    std::string text;
    std::string signature;
};

/// What the bridges need from the floors above them; the application fills it in at start-up.
struct GameHooks : engine::Singleton<GameHooks> {
    engine::Callback<void(bool shown)> showLoading;
    engine::Callback<void(const std::string& text)> showMessage;
    engine::Callback<void(const std::string& text)> showError;
    engine::Callback<void()> restoreVolumes;

    engine::Callback<std::string()> deviceUuid;
    engine::Callback<bool()> isAppServer;
    engine::Callback<void()> saveLogoutTime;
    engine::Callback<void()> rebuildCatMessages;

    /// Scrambled like every save file; a missing one reads as empty.
    engine::Callback<std::string(const std::string& path)> readSaveFile;
    engine::Callback<void(const std::string& path, const std::string& text)> writeSaveFile;
    /// Sends a receipt to the server, and calls `accepted` only once the goods have been credited.
    engine::Callback<void(std::int64_t goodsId, const Receipt& receipt, engine::Callback<void()> accepted)>
        deliverReceipt;
};

}  // namespace platform
