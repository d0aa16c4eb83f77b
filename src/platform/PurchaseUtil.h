#pragma once

#include <string>

#include "engine/base/Singleton.h"

enum class PurchaseResult {
    None = 0,
    Purchased = 1,
    Closed = 2,
    Cancelled = 3,
    Failed = 4,
    TimedOut = 6,
    Interrupted = 8,
};

/// The store's billing helper, and the base of whoever wants its results.
class PurchaseUtil {
public:
    /// Withdraws this object as the receiver of results.
    virtual ~PurchaseUtil();
    virtual void callbackFunc(PurchaseResult result) = 0;

    static void setCallback(PurchaseUtil* handler);
    static bool canMakePayments() { return true; }
    /// False when there is no store to ask, so that no result will come.
    static bool productRequestStart(const std::string& productId);

    /// The store holds each paid transaction, as a "notification", until it is removed.
    static int getNotificationCount();
    /// The product id of a transaction.
    static std::string getNotification(int index);
    static std::string getNotificationTransactionReciept(int index);
    static std::string getTransactionNotificationRecipt(int index);
    static std::string getTransactionNotificationSignature(int index);
    static void removeNotification(int index);

    /// The Java side closes its transactions and follows the app's life cycle by itself.
    static void finishLastTransaction() {}
    static void applicationDidEnterBackground() {}
    static void applicationWillEnterForeground() {}
};

/// Passes the store's results on to the registered handler, or drops them when there is none.
class PurchaseUtilAndroid : public PurchaseUtil, public engine::Singleton<PurchaseUtilAndroid> {
public:
    void callbackFunc(PurchaseResult result) override;
    /// Results are reported as they come, so there is nothing to fetch.
    static void polling() {}

    static inline PurchaseUtil* handler = nullptr;
};
