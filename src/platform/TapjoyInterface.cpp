/*
 * Drives the Tapjoy SDK through calls into Java and receives its answers on one shared object. A
 * showing starts in `open`, which puts up the overlay and calls Java. Java comes back through
 * `requestOfferwall` or `requestVideo`, which create a placement under the name stored beforehand
 * and request its content, and the listener then shows what has arrived. The overlay comes down
 * once the content shows, while a failed step or the dismissal ends in `finish`. Until
 * `onConnectSuccess` has set `_isInit`, `open` gives up at once and `trackEvent` drops its events.
 */
#include "platform/TapjoyInterface.h"

#include <array>
#include <utility>

#include "platform/GameHooks.h"
#include "platform/JavaClasses.h"
#include "util/Settings.h"

using engine::Java;
using platform::java::kTapjoySdk;

namespace {

struct Event {
    const char* category;
    const char* name;
};

// In the order of TarackType.
constexpr std::array kEvents = {
    Event{"ユーザー", "チュートリアル突破"}, Event{"アイテム購入", "フクビキ"},
    Event{"アイテム購入", "ゴハン"},         Event{"アイテム購入", "じゃらし"},
    Event{"ミッション", "ミッションクリア"}, Event{"オツカイクリア", "エリア"},
    Event{"アイテム購入", "オツカイ時短"},   Event{"収穫時短", "収穫時短-単品"},
    Event{"収穫時短", "収穫時短-全て"},      Event{"アイテム作成", "ゴハン"},
    Event{"キャラ", "ストーリー解放"},
};

platform::GameHooks& game() { return *platform::GameHooks::getInstance(); }

}  // namespace

void TapjoyInterface::initTapjoy() {
    if (!_isInit) callJava("initTapjoyAndroid");
}

void TapjoyInterface::connect(engine::JavaObject context) {
    _context = std::move(context);
    const std::string& key = Util::Settings::current().tapjoySdkKey;
    // No answer from Java counts as a refusal. `_isInit` stays false even after a true here, since
    // only `onConnectSuccess` sets it.
    if (Java::ask<bool>(kTapjoySdk, "connect", _context, key).value_or(false)) setVideoLisnner();
}

void TapjoyInterface::showOfferwallAction() {
    // The name has to be stored before `open`, because `requestOfferwall` reads it when Java calls
    // back.
    _offerwallName = game().isAppServer() ? "offerwall_r" : "offerwall";
    open("showWallAndroid");
}

void TapjoyInterface::showVideoAction() {
    _videoName = game().isAppServer() ? "play_video_r" : "play_video";
    if (_isInit) setVideoLisnner();
    open("showVideoAndroid");
}

void TapjoyInterface::open(const char* javaMethod) {
    overlay_.show();
    // Without a connection Java is not called at all. `finish` then takes down the overlay just
    // shown and drops the callbacks, so the player is not left behind it.
    if (!_isInit || !callJava(javaMethod)) finish();
}

void TapjoyInterface::requestOfferwall(const engine::JavaObject& context) { requestPlacement(context, _offerwallName); }

void TapjoyInterface::requestVideo(const engine::JavaObject& context) { requestPlacement(context, _videoName); }

void TapjoyInterface::requestPlacement(const engine::JavaObject& context, const std::string& name) {
    const auto placement = Java::ask<Placement>(kTapjoySdk, "createPlacement", context, name);
    if (!placement || !Java::call(kTapjoySdk, "requestContent", *placement)) finish();
}

void TapjoyInterface::trackEvent(TarackType kind, const std::string& parameter1, const std::string& parameter2) {
    const auto index = static_cast<std::size_t>(kind);
    // The upper bound keeps a value outside the enum from reading past the table: `StoryUnlock` is
    // 10 and finds the last of the 11 entries, while 11 is dropped. A negative value becomes a
    // huge index in the cast and is dropped too.
    if (!_isInit || index >= kEvents.size()) return;
    Java::call(kTapjoySdk, "trackEvent", kEvents[index].category, kEvents[index].name, parameter1, parameter2);
}

void TapjoyInterface::trackPurchase(const std::string& productId, const std::string& currency, double price,
                                    const char* campaignId) {
    Java::call(kTapjoySdk, "trackPurchase", productId, currency, price, campaignId ? campaignId : "");
}

void TapjoyInterface::setUserId(const std::string& userId) { Java::call(kTapjoySdk, "setUserId", userId); }

void TapjoyInterface::setUserLevel(int level) { Java::call(kTapjoySdk, "setUserLevel", level); }

void TapjoyInterface::setUserCohortVariable(int index, const std::string& value) {
    Java::call(kTapjoySdk, "setUserCohortVariable", index, value);
}

void TapjoyInterface::onConnectSuccess() { _isInit = true; }

void TapjoyInterface::onRequestSuccess(Placement placement) {
    // An accepted request may still bring no content, and a missing answer is treated the same
    // way.
    const bool hasContent = Java::ask<bool>(kTapjoySdk, "isContentAvailable", placement).value_or(false);
    if (!hasContent || !Java::call(kTapjoySdk, "showContent", placement)) finish();
}

void TapjoyInterface::onRequestFailure() { finish(); }

void TapjoyInterface::onContentShow() {
    std::exchange(contentShowCallback, nullptr)();
    overlay_.hide();
}

void TapjoyInterface::onContentDismiss() { finish(); }

void TapjoyInterface::onVideoError() { finish(); }

// The slot is emptied as the callback is taken out. The dismissal that follows a completed video
// therefore finds it null in `finish` and does not restore the volumes again.
void TapjoyInterface::onVideoComplete() { std::exchange(videoCompleteCallback, nullptr)(); }

// Ends a showing, whatever stage it has reached. A `videoCompleteCallback` that is still set means
// the video did not complete, so that test has to come before the slots are cleared. A second call
// finds both slots empty and leaves the volumes alone.
void TapjoyInterface::finish() {
    // A screen mutes the music when its video shows, and would have restored it on completion.
    if (videoCompleteCallback) game().restoreVolumes();
    contentShowCallback = nullptr;
    videoCompleteCallback = nullptr;
    overlay_.hide();
}

bool TapjoyInterface::callJava(const char* method) { return Java::call(platform::java::kTapjoy, method); }

void TapjoyInterface::setVideoLisnner() { Java::call(kTapjoySdk, "setVideoListener"); }
