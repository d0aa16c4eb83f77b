/*
 * Turns calls from Java into work for the game's singletons. Apart from the two getters, which
 * answer on the caller's thread, each function wraps its effect in a lambda for `Scheduler::post`,
 * so Java gets control back without waiting for a result. The lambdas capture their arguments by
 * value, because the references may be dead by the time they run.
 */
#include "platform/Natives.h"

#include <functional>
#include <map>

#include "define/Texts.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scheduler.h"
#include "engine/services/UserDefault.h"
#include "platform/FacebookInterface.h"
#include "platform/GameHooks.h"
#include "platform/NoahInterface.h"
#include "platform/PurchaseUtil.h"
#include "platform/TapjoyInterface.h"
#include "util/Settings.h"

using engine::Scheduler;

namespace platform::natives {

void nativePurchaseCallback(int storeResult) {
    // Translates the store's code: -1 becomes `Purchased`, 0 becomes `Cancelled`, and another
    // number, say 5, becomes `Failed`.
    const auto result = storeResult == kStorePurchased   ? PurchaseResult::Purchased
                        : storeResult == kStoreCancelled ? PurchaseResult::Cancelled
                                                         : PurchaseResult::Failed;
    Scheduler::post([result] { PurchaseUtilAndroid::getInstance()->callbackFunc(result); });
}

std::string getNativeUserId() { return GameHooks::getInstance()->deviceUuid(); }

std::string getNativeAdvertising() { return Util::Settings::current().storePublicKey; }

void finishPost() {
    Scheduler::post([] { FacebookInterface::getInstance()->completeCallback(FacebookInterface::kPosted); });
}

void finishTweet() {
    Scheduler::post([] { GameHooks::getInstance()->showMessage(Define::Share::FINISH_TWITTER); });
}

void doneReview() {
    Scheduler::post([] {
        auto* settings = engine::UserDefault::getInstance();
        // `NoahInterface::showReview` reads this key and stays silent once it is true.
        settings->setBoolForKey(NoahInterface::kDoneReviewKey, true);
        settings->flush();
    });
}

void loginTime() {
    Scheduler::post([] { GameHooks::getInstance()->rebuildCatMessages(); });
}

void logoutTime() {
    // When the frames have stopped first, this waits for the player's return. Entering the background has saved the
    // right time then, and the time of the return must not replace it.
    constexpr double kLongestDelay = 2;
    // The capture takes the time on the calling thread, before the wait; the lambda takes it again
    // when it runs. A delay of 0.5 saves the logout time, one of 2 or more doesn't.
    Scheduler::post([calledAt = engine::Clock::preciseNow()] {
        if (engine::Clock::preciseNow() - calledAt < kLongestDelay) GameHooks::getInstance()->saveLogoutTime();
    });
}

void initTapjoy(const engine::JavaObject& context) {
    Scheduler::post([context] { TapjoyInterface::getInstance()->connect(context); });
}

void showWall(const engine::JavaObject& context) {
    Scheduler::post([context] { TapjoyInterface::getInstance()->requestOfferwall(context); });
}

void showVideo(const engine::JavaObject& context) {
    Scheduler::post([context] { TapjoyInterface::getInstance()->requestVideo(context); });
}

void tapjoyListenerCall(const std::string& name, int placement) {
    // Static, so the posted lambda can use the map without capturing it, after this function has
    // returned.
    static const std::map<std::string, void (TapjoyInterface::*)()> kListeners = {
        {"onConnectSuccess", &TapjoyInterface::onConnectSuccess},
        {"onConnectFailure", &TapjoyInterface::onConnectFailure},
        {"onRequestFailure", &TapjoyInterface::onRequestFailure},
        {"onContentReady", &TapjoyInterface::onContentReady},
        {"onContentShow", &TapjoyInterface::onContentShow},
        {"onContentDismiss", &TapjoyInterface::onContentDismiss},
        {"onVideoStart", &TapjoyInterface::onVideoStart},
        {"onVideoClose", &TapjoyInterface::onVideoClose},
        {"onVideoError", &TapjoyInterface::onVideoError},
        {"onVideoComplete", &TapjoyInterface::onVideoComplete},
        {"onPurchaseRequest", &TapjoyInterface::onPurchaseRequest},
        {"onRewardRequest", &TapjoyInterface::onRewardRequest},
    };
    Scheduler::post([name, placement] {
        auto* tapjoy = TapjoyInterface::getInstance();
        // This listener takes the placement, so its type doesn't fit the map. The others ignore
        // `placement`, and a name found in neither place does nothing.
        if (name == "onRequestSuccess") tapjoy->onRequestSuccess(placement);
        if (kListeners.contains(name)) std::invoke(kListeners.at(name), tapjoy);
    });
}

}  // namespace platform::natives
