#include "desktop/phone/Store.h"

#include "desktop/phone/Dialog.h"
#include "desktop/phone/Profile.h"
#include "engine/services/FileUtils.h"
#include "platform/Natives.h"
#include "server/SampleStore.h"
#include "util/JsonConverter.h"
#include "util/Settings.h"

using engine::ValueMap;
using engine::ValueVector;
using Util::JsonConverter;
namespace natives = platform::natives;

namespace desktop::store {
namespace {

constexpr const char* kFileName = "store.json";
constexpr int kStoreError = 1;

ValueVector load() {
    const auto text = engine::FileUtils::getInstance()->read(phonePath(kFileName));
    return valueAt(JsonConverter::dictionaryFrom(text.value_or("")), "transactions").asValueVector();
}

bool save(ValueVector transactions) {
    return engine::FileUtils::write(phonePath(kFileName),
                                    JsonConverter::strFrom({{"transactions", std::move(transactions)}}));
}

bool buy(const std::string& productId) {
    const server::StoreReceipt proof = server::issueReceipt(Util::Settings::current(), productId, newUuid());
    ValueVector transactions = load();
    transactions.emplace_back(
        ValueMap{{"product_id", productId}, {"receipt", proof.receipt}, {"signature", proof.signature}});
    return save(std::move(transactions));
}

}  // namespace

void offer(const std::string& productId) {
    auto* dialog = Dialog::open("PhoneStore", "おためしストア",
                                "この商品を購入しますか？\nこれは練習用のストアです。\n本物のお金は一切かかりません。",
                                [] { natives::nativePurchaseCallback(natives::kStoreCancelled); });
    dialog->addButtons("キャンセル", "btnBuy", "購入する（無料）", [=] {
        natives::nativePurchaseCallback(buy(productId) ? natives::kStorePurchased : kStoreError);
    });
}

int count() { return static_cast<int>(load().size()); }

Transaction at(int index) {
    const ValueVector transactions = load();
    if (index < 0 || index >= std::ssize(transactions)) return {};
    const ValueMap& entry = transactions[index].asValueMap();
    return {valueAt(entry, "product_id").asString(), valueAt(entry, "receipt").asString(),
            valueAt(entry, "signature").asString()};
}

void remove(int index) {
    ValueVector transactions = load();
    if (index < 0 || index >= std::ssize(transactions)) return;
    transactions.erase(transactions.begin() + index);
    save(std::move(transactions));
}

}  // namespace desktop::store
