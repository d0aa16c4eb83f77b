/*
 * Holds the names by which the bridges find their Java classes, written with slashes as JNI
 * expects, not with dots. Each must match the package and class on the Java side exactly: a class
 * renamed or moved there needs the same change here, and the C++ compiler can't notice a mismatch.
 */
#pragma once

/// The JNI paths of the app's Java classes.
namespace platform::java {

inline constexpr const char* kActivity = "app/mewlark/AppActivity";
inline constexpr const char* kAudio = "util/audio/AudioHelper";
inline constexpr const char* kCrypt = "util/device/Crypt";
inline constexpr const char* kFacebook = "util/share/facebook/FacebookInterface";
inline constexpr const char* kFox = "util/fox/FoxPlugin";
inline constexpr const char* kLine = "util/share/line/LineInterface";
inline constexpr const char* kNoah = "util/noah/NoahInterface";
inline constexpr const char* kPhoto = "util/share/file/PhotoInterface";
inline constexpr const char* kPurchase = "util/purchase/PurchaseInterface";
inline constexpr const char* kStore = "util/store/StoreInterface";
// Belongs to Android itself, not to the app.
inline constexpr const char* kSystemProperties = "android/os/SystemProperties";
inline constexpr const char* kTapjoy = "util/tapjoy/TapjoyInterface";
inline constexpr const char* kTapjoySdk = "util/tapjoy/TapjoySdk";
inline constexpr const char* kTwitter = "util/share/twitter/TwitterInterface";
inline constexpr const char* kUtilNative = "util/UtilNative";
inline constexpr const char* kUuid = "util/device/UUIDUtil";

}  // namespace platform::java
