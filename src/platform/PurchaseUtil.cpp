/*
 * Links the game to the Java billing class: requests go out by product id, and results come back
 * through `PurchaseUtilAndroid` to the one registered handler. Paid transactions are read by
 * index. The handler is a bare, shared pointer, so a new registration replaces the earlier one.
 */
#include "platform/PurchaseUtil.h"

#include "engine/services/Java.h"
#include "platform/GameHooks.h"
#include "platform/JavaClasses.h"

using engine::Java;
using platform::java::kPurchase;

namespace {

std::string transactionText(const char* method, int index) {
    return Java::ask<std::string>(kPurchase, method, index).value_or("");
}

}  // namespace

PurchaseUtil::~PurchaseUtil() {
    // Only the registered object clears the pointer; the end of another must not cut off the
    // present receiver.
    if (PurchaseUtilAndroid::handler == this) setCallback(nullptr);
}

void PurchaseUtil::setCallback(PurchaseUtil* handler) { PurchaseUtilAndroid::handler = handler; }

bool PurchaseUtil::productRequestStart(const std::string& productId) {
    return Java::call(kPurchase, "productRequestStart", productId, platform::GameHooks::getInstance()->deviceUuid());
}

// Without an answer the count is 0, so a loop over the transactions does nothing.
int PurchaseUtil::getNotificationCount() { return Java::ask<int>(kPurchase, "getNotificationCount").value_or(0); }

std::string PurchaseUtil::getNotification(int index) { return transactionText("getNotification", index); }

std::string PurchaseUtil::getNotificationTransactionReciept(int index) {
    return transactionText("getTransactionNotification", index);
}

std::string PurchaseUtil::getTransactionNotificationRecipt(int index) {
    return transactionText("getTransactionNotificationRecipt", index);
}

std::string PurchaseUtil::getTransactionNotificationSignature(int index) {
    return transactionText("getTransactionNotificationSignature", index);
}

void PurchaseUtil::removeNotification(int index) { Java::call(kPurchase, "removeNotification", index); }

void PurchaseUtilAndroid::callbackFunc(PurchaseResult result) {
    // The handler must never be this object itself, or the call would repeat without end.
    if (handler) handler->callbackFunc(result);
}
