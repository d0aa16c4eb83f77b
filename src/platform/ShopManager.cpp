#include "platform/ShopManager.h"

#include "engine/base/Value.h"
#include "engine/services/FileUtils.h"
#include "util/JsonConverter.h"
#include "util/Settings.h"
#include "util/UtilTool.h"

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

engine::ValueMap readReceipts() { return Util::JsonConverter::dictionaryFrom(ShopManager::getRemainReciept()); }

/// The file's key of a receipt: the first of a product goes by the product id, a further one by the product id, the
/// separator and a number. The goods id is read from the digits before the separator, so either key gives it.
constexpr char kSeparator = '#';

std::string productOf(const std::string& key) { return key.substr(0, key.find(kSeparator)); }

/// The key under which the receipt of a product lies in the file, or a free one for it.
std::string keyFor(const engine::ValueMap& receipts, const std::string& productId, const std::string& receipt) {
    for (const auto& [key, entry] : receipts) {
        if (productOf(key) == productId && valueAt(entry.asValueMap(), kReceiptKey).asString() == receipt) return key;
    }
    std::string key = productId;
    for (int n = 2; receipts.contains(key); ++n) key = productId + kSeparator + std::to_string(n);
    return key;
}

std::map<std::string, platform::Receipt> receiptsInFile() {
    std::map<std::string, platform::Receipt> receipts;
    for (const auto& [productId, entry] : readReceipts()) {
        const engine::ValueMap& texts = entry.asValueMap();
        receipts[productId] = {valueAt(texts, kReceiptKey).asString(), valueAt(texts, kSignatureKey).asString()};
    }
    return receipts;
}

void writeReceipts(const engine::ValueMap& receipts) {
    game().writeSaveFile(receiptFilePath(), Util::JsonConverter::strFrom(receipts));
}

/// The store may hold a second purchase of the same product, which must stay until it has been delivered too.
void removeTransaction(const std::string& productId, const platform::Receipt& receipt) {
    for (int i = 0, count = PurchaseUtil::getNotificationCount(); i < count; ++i) {
        if (PurchaseUtil::getNotification(i) == productId &&
            PurchaseUtil::getTransactionNotificationRecipt(i) == receipt.text) {
            return PurchaseUtil::removeNotification(i);
        }
    }
}

}  // namespace

std::string ShopManager::productIdOf(std::int64_t goodsId) { return productIdPrefix() + std::to_string(goodsId); }

std::int64_t ShopManager::goodsIdOf(const std::string& productId) {
    return engine::textToInt64(Replace(productOf(productId), productIdPrefix(), ""));
}

std::string ShopManager::Replace(const std::string& text, const std::string& from, const std::string& to) {
    return Util::UtilTool::replaceStr(text, from, to);
}

void ShopManager::purchase(const std::string& productId) {
    // A manager that has left its scene is gone for the player, and its step would never run.
    if (!isRunning()) return;
    // Up at once: until the step runs, nothing else would keep the player from leaving the shop, and this manager
    // with it, while the store is about to open.
    overlay_.show();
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

void ShopManager::onExit() {
    Node::onExit();
    overlay_.hide();
}

void ShopManager::recieveIapPayment() {
    // From here on the overlay is the popup's, or the delivery's, which takes it down with its answer.
    overlay_.handOver();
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
    pending_ = receiptsInFile();
    return !pending_.empty();
}

void ShopManager::sendReciptFromFile() {
    if (pending_.empty()) return;
    const std::string key = pending_.begin()->first;
    game().deliverReceipt(goodsIdOf(key), pending_.begin()->second,
                          whileAlive(this, [this, key] { onDelivered(key); }));
}

void ShopManager::onDelivered(const std::string& key) {
    // The answer's callback stays installed after it has run, so later answers of the shop may come here too.
    const auto delivered = pending_.extract(key);
    if (!delivered) return;
    removeNotificationFromFile(key);
    const int held = getNotificationCount();
    removeTransaction(productOf(key), delivered.mapped());
    // A purchase paid while no shop was listening is in the store only.
    if (getNotificationCount() < held) {
        saveFile();
        isNotificationFromFile();
    }

    if (pending_.empty()) return completeCallback();
    sendReciptFromFile();
}

void ShopManager::saveFile() {
    const int count = getNotificationCount();
    if (count <= 0) return;

    engine::ValueMap receipts = readReceipts();
    for (int i = 0; i < count; ++i) {
        // Each purchase keeps its own receipt, also when the product has been bought before.
        const std::string receipt = getTransactionNotificationRecipt(i);
        receipts[keyFor(receipts, getNotification(i), receipt)] =
            engine::ValueMap{{kReceiptKey, receipt}, {kSignatureKey, getTransactionNotificationSignature(i)}};
    }
    writeReceipts(receipts);
}

std::string ShopManager::getRemainReciept() { return game().readSaveFile(receiptFilePath()); }

void ShopManager::removeNotificationFromFile(const std::string& productId) {
    engine::ValueMap receipts = readReceipts();
    receipts.erase(productId);
    writeReceipts(receipts);
}

void ShopManager::deleteReciptFile() {
    // Or the title would fetch the same receipts from the store again.
    for (const auto& [key, receipt] : receiptsInFile()) removeTransaction(productOf(key), receipt);
    engine::FileUtils::removeFile(receiptFilePath());
}

}  // namespace Scenes
