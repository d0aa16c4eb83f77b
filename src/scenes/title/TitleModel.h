#pragma once

#include "framework/base/Triad.h"
#include "platform/ShopManager.h"

namespace Scenes {

/// Loads the masters, delivers receipts that an earlier run left behind, and holds the typed take-over id.
class TitleModel : public Model {
public:
    void initModel();
    static bool hasAccount();

    void setShopManager(ShopManager* manager) { shopManager_ = manager; }
    /// Runs `then` once no receipt is pending. Delivering one takes a login of its own.
    void sendRecipt(Callback<> then);
    /// Makes every resource pack count as new.
    static void clearResourceVersion();

    const std::string& getTakeOverId() const { return takeOverId_; }
    void setTakeOverId(std::string id) { takeOverId_ = std::move(id); }
    void cleanTakeOverInfo() { takeOverId_.clear(); }
    bool isOwnTakeOverId() const;

private:
    RefPtr<ShopManager> shopManager_;
    std::string takeOverId_;
};

}  // namespace Scenes
