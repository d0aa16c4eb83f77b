#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/Node.h"
#include "platform/GameHooks.h"
#include "platform/OwnOverlay.h"
#include "platform/PurchaseUtil.h"

namespace Scenes {

/// Buys from the store and keeps each receipt in a file until the server has accepted it. Add it to a running scene.
class ShopManager : public engine::Node, public PurchaseUtil {
public:
    /// The store's name for a shop entry, and back; an id without digits gives goods 0.
    static std::string productIdOf(std::int64_t goodsId);
    static std::int64_t goodsIdOf(const std::string& productId);

    /// Does nothing on a manager that has left its scene.
    void purchase(const std::string& productId);
    void callbackFunc(PurchaseResult result) override;
    /// A manager that leaves while the store has yet to answer takes the overlay of its purchase down with it. Its
    /// destructor withdraws it as the store's handler.
    void onExit() override;

    /// Loads the receipts that await delivery and tells whether there are any.
    bool isNotificationFromFile();
    /// Delivers the loaded receipts one after the other.
    void sendReciptFromFile();

    /// Merges the transactions that the store holds into the file.
    static void saveFile();
    /// The file's JSON text; empty when there is no file.
    static std::string getRemainReciept();
    /// Takes the key of a receipt in the file: its product id, or that followed by "#" and a number.
    static void removeNotificationFromFile(const std::string& key);
    static void deleteReciptFile();

    /// Runs when the last pending receipt has been accepted.
    engine::Callback<void()> completeCallback;

private:
    static std::string Replace(const std::string& text, const std::string& from, const std::string& to);

    void recieveIapPayment();
    void onDelivered(const std::string& key);

    PurchaseResult result_ = PurchaseResult::None;
    /// From the purchase until the store's result is handled, the overlay that went up for it is this manager's.
    platform::OwnOverlay overlay_;
    std::map<std::string, platform::Receipt> pending_;
};

}  // namespace Scenes
