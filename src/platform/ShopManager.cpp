#include "platform/ShopManager.h"

#include "engine/base/Value.h"
#include "engine/services/FileUtils.h"
#include "util/JsonConverter.h"
#include "util/Settings.h"

namespace Scenes {
namespace {

constexpr float kStepDelay = 0.1f;
constexpr const char* kReceiptKey = "reciept";
constexpr const char* kSignatureKey = "signature";

constexpr const char* kFailedText = "購入エラーが発生しました。";
constexpr const char* kTimedOutText = "購入処理がタイムアウトしました。";
constexpr const char* kInterruptedText = "購入処理が中断されました。";

platform::GameHooks& game() { return *platform::GameHooks::getInstance(); }

std::string productIdPrefix() { return Util::Settings::current().productIdPrefix + ".uc.item"; }

std::string receiptFilePath() { return engine::FileUtils::getInstance()->getWritablePath() + "vxidmks"; }

engine::ValueMap getRemainReciept() {
    return Util::JsonConverter::dictionaryFrom(game().readSaveFile(receiptFilePath()));
}

void writeReceipts(const engine::ValueMap& receipts) {
    game().writeSaveFile(receiptFilePath(), Util::JsonConverter::strFrom(receipts));
}

/// Merges the transactions that the store holds into the file.
void saveFile() {
    const int count = PurchaseUtil::getNotificationCount();
    if (count <= 0) return;

    engine::ValueMap receipts = getRemainReciept();
    for (int i = 0; i < count; ++i) {
        receipts[PurchaseUtil::getNotification(i)] =
            engine::ValueMap{{kReceiptKey, PurchaseUtil::getTransactionNotificationRecipt(i)},
                             {kSignatureKey, PurchaseUtil::getTransactionNotificationSignature(i)}};
    }
    writeReceipts(receipts);
}

void removeNotificationFromFile(const std::string& productId) {
    engine::ValueMap receipts = getRemainReciept();
    receipts.erase(productId);
    writeReceipts(receipts);
}

/// Of several transactions for one product the file keeps the last, so that is the one that has been delivered.
void removeTransaction(const std::string& productId) {
    for (int i = PurchaseUtil::getNotificationCount() - 1; i >= 0; --i) {
        if (PurchaseUtil::getNotification(i) == productId) return PurchaseUtil::removeNotification(i);
    }
}

}  // namespace

std::string ShopManager::productIdOf(std::int64_t goodsId) { return productIdPrefix() + std::to_string(goodsId); }

std::int64_t ShopManager::goodsIdOf(const std::string& productId) {
    const std::string prefix = productIdPrefix();
    return engine::textToInt64(productId.starts_with(prefix) ? productId.substr(prefix.size()) : productId);
}

void ShopManager::purchase(const std::string& productId) {
    scheduleOnce("productRequestStart", kStepDelay, [this, productId] {
        game().showLoading(true);
        setCallback(this);
        if (!productRequestStart(productId)) callbackFunc(PurchaseResult::Failed);
    });
}

void ShopManager::callbackFunc(PurchaseResult result) {
    result_ = result;
    scheduleOnce("recieveIapPayment", kStepDelay, [this] { recieveIapPayment(); });
}

void ShopManager::recieveIapPayment() {
    const auto giveUp = [](const auto& popup, const char* text) {
        game().showLoading(false);
        popup(text);
    };

    switch (result_) {
        case PurchaseResult::Purchased:
            saveFile();
            return isNotificationFromFile() ? sendReciptFromFile() : giveUp(game().showError, kFailedText);
        case PurchaseResult::Closed:
        case PurchaseResult::Cancelled: return game().showLoading(false);
        case PurchaseResult::Failed: return giveUp(game().showError, kFailedText);
        case PurchaseResult::TimedOut: return giveUp(game().showError, kTimedOutText);
        case PurchaseResult::Interrupted: return giveUp(game().showMessage, kInterruptedText);
        case PurchaseResult::None: return;
    }
}

bool ShopManager::isNotificationFromFile() {
    pending_.clear();
    for (const auto& [productId, entry] : getRemainReciept()) {
        const engine::ValueMap& texts = entry.asValueMap();
        pending_[productId] = {valueAt(texts, kReceiptKey).asString(), valueAt(texts, kSignatureKey).asString()};
    }
    return !pending_.empty();
}

void ShopManager::sendReciptFromFile() {
    if (pending_.empty()) return;
    const std::string productId = pending_.begin()->first;
    game().deliverReceipt(goodsIdOf(productId), pending_.begin()->second,
                          whileAlive(this, [this, productId] { onDelivered(productId); }));
}

void ShopManager::onDelivered(const std::string& productId) {
    // The answer's callback stays installed after it has run, so later answers of the shop may come here too.
    if (pending_.erase(productId) == 0) return;
    removeNotificationFromFile(productId);
    removeTransaction(productId);

    if (pending_.empty()) return completeCallback();
    sendReciptFromFile();
}

void ShopManager::deleteReciptFile() { engine::FileUtils::removeFile(receiptFilePath()); }

}  // namespace Scenes
