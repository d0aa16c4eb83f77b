#pragma once

#include <string>

#include "engine/services/Java.h"

/// What the Java side calls in the game. Any thread may call: every effect is handed to the main thread.
namespace platform::natives {

// The store's results; anything else is an error.
inline constexpr int kStorePurchased = -1;
inline constexpr int kStoreCancelled = 0;

void nativePurchaseCallback(int storeResult);
/// These two answer at once, from values that do not change after the launch.
std::string getNativeUserId();
std::string getNativeAdvertising();

void finishPost();
void finishTweet();
void doneReview();
void loginTime();
void logoutTime();

void initTapjoy(const engine::JavaObject& context);
void showWall(const engine::JavaObject& context);
void showVideo(const engine::JavaObject& context);
/// One call of the Tapjoy SDK's listeners, by its name; `placement` is 0 for those without one.
void tapjoyListenerCall(const std::string& name, int placement);

}  // namespace platform::natives
