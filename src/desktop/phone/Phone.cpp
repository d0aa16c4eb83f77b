/*
 * Answers the game's static Java calls with C++ functions, in place of an Android phone. The
 * constructor fills `methods_` through `on`, which derives each key from the function's own types;
 * `callStatic` records a call, looks its key up and runs the match. Several functions report back
 * through `natives`, some of them before the call returns. `mutex_` guards the record but not the
 * table, so registration has to be over before calls come in.
 */
#include "desktop/phone/Phone.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_clipboard.h>

#include "desktop/phone/Dialog.h"
#include "desktop/phone/Profile.h"
#include "desktop/phone/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "platform/JavaClasses.h"
#include "platform/Natives.h"

using engine::JavaCall;
using engine::JavaObject;
using engine::JavaValue;
using namespace platform::java;
namespace natives = platform::natives;

namespace desktop {
namespace {

using Text = const std::string&;

// `createPlacement` hands these numbers out, and the game passes them back to request and show
// content.
constexpr int kOfferwallPlacement = 1;
constexpr int kVideoPlacement = 2;
constexpr float kVideoSeconds = 3;

// The signature is part of the key, so a call whose types differ from the registered function's
// finds nothing.
std::string keyOf(const JavaCall& call) { return call.className + "." + call.method + call.signature(); }

/// Fails the way a Java method does.
void saveOrThrow(Text folder, Text imagePath, Text text) {
    if (!saveToFolder(folder, imagePath, text)) throw std::runtime_error("cannot save to " + phonePath(folder));
}

void showPlacement(int placement) {
    const auto report = [placement](const char* event) { natives::tapjoyListenerCall(event, placement); };
    const auto dismiss = [report] { report("onContentDismiss"); };

    // Reported before the dialog opens, because without a running scene `open` cancels at once and
    // the dismissal would come first.
    report("onContentShow");
    if (placement == kOfferwallPlacement) {
        Dialog::open("PhoneOfferwall", "おためし広告", "これは練習用の広告コーナーです。\nいまはおすすめがありません。",
                     dismiss)
            ->addButtons("とじる");
        return;
    }
    auto* video = Dialog::open("PhoneVideo", "おためし動画",
                               "ねこが のびをしています……\nさいごまで見ると ごほうびがもらえます。", dismiss);
    video->addButtons("とじる");
    // Watched to the end, the video reports its completion and then the dismissal; closed early,
    // it reports the dismissal alone.
    video->addCountdown(kVideoSeconds, [report, dismiss] {
        report("onVideoComplete");
        dismiss();
    });
}

/// Takes the Java types of a method from the C++ types of the function that stands for it.
template <typename Result, typename... Parameters>
auto describe(std::function<Result(Parameters...)> function) {
    // Default values stand in for the arguments, such as an empty string and 0 for `(Text, int)`:
    // only their types matter here.
    JavaCall types{.arguments = {std::decay_t<Parameters>{}...}};
    if constexpr (!std::is_void_v<Result>) types.resultType = Result{};

    // Relies on the key having matched: there must be one value for each parameter, each of the
    // right type.
    const auto method = [function](const std::vector<JavaValue>& values) -> JavaValue {
        [[maybe_unused]] auto next = values.begin();
        // Braces keep the order of evaluation.
        const std::tuple<Parameters...> arguments{std::get<std::decay_t<Parameters>>(*next++)...};
        if constexpr (std::is_void_v<Result>) {
            std::apply(function, arguments);
            return {};
        } else {
            return std::apply(function, arguments);
        }
    };
    return std::pair(types, method);
}

}  // namespace

std::shared_ptr<Phone> Phone::install() {
    auto phone = std::make_shared<Phone>();
    engine::Java::getInstance()->setRuntime(phone);
    return phone;
}

// Null when no runtime is set or when it is not a `Phone`.
std::shared_ptr<Phone> Phone::current() {
    return std::dynamic_pointer_cast<Phone>(engine::Java::getInstance()->getRuntime());
}

Phone::Phone() {
    addDevice();
    addStore();
    addSharing();
    addAdvertising();
}

std::optional<JavaValue> Phone::callStatic(const JavaCall& call) {
    {
        // The block frees the lock before the method runs, since a method may call back into the
        // game, which may call the phone again.
        const std::lock_guard lock(mutex_);
        // Recorded before the lookup, so unknown and failing calls are kept too, until newer ones
        // push them out.
        record_.push_back(call);
        if (record_.size() > kKeptCalls) record_.pop_front();
    }
    const auto found = methods_.find(keyOf(call));
    if (found == methods_.end()) return std::nullopt;
    // A `std::runtime_error` is logged and gives the same empty result as an unknown method; other
    // exceptions go on to the caller. A void method that succeeds still returns a value, an empty
    // one.
    try {
        return found->second(call.arguments);
    } catch (const std::runtime_error& error) {
        engine::log(error.what());
        return std::nullopt;
    }
}

// Matches the method's name alone, whatever its class and signature, and returns copies with the
// oldest first.
std::vector<JavaCall> Phone::callsOf(const std::string& method) const {
    const std::lock_guard lock(mutex_);
    std::vector<JavaCall> calls;
    std::copy_if(record_.begin(), record_.end(), std::back_inserter(calls),
                 [&](const JavaCall& call) { return call.method == method; });
    return calls;
}

template <typename Function>
void Phone::on(const char* className, const char* method, Function function) {
    // `std::function` has to deduce the types, so overloaded functions and generic lambdas cannot
    // be registered. A second function under the same key replaces the first.
    auto [call, implementation] = describe(std::function(function));
    call.className = className;
    call.method = method;
    methods_[keyOf(call)] = implementation;
}

void Phone::addDevice() {
    on(kUuid, "generateUUID", newUuid);
    on(kUtilNative, "clipbordCopy", [](Text text) { SDL_SetClipboardText(text.c_str()); });
    // A notification with an id already in use replaces the earlier one.
    on(kActivity, "showLocalNotification", [this](Text text, int delay, int id) {
        notifications_[id] = {text, engine::Clock::now() + delay};
    });
    on(kActivity, "cancelLocalNotification", [this](int id) { notifications_.erase(id); });
}

void Phone::addStore() {
    // The second parameter is unused but has to stay, as it is part of the signature.
    on(kPurchase, "productRequestStart", [](Text productId, Text /*deviceId*/) { store::offer(productId); });
    on(kPurchase, "getNotificationCount", store::count);
    on(kPurchase, "getNotification", [](int index) { return store::at(index).productId; });
    on(kPurchase, "getTransactionNotification", [](int index) { return store::at(index).receipt; });
    on(kPurchase, "getTransactionNotificationRecipt", [](int index) { return store::at(index).receipt; });
    on(kPurchase, "getTransactionNotificationSignature", [](int index) { return store::at(index).signature; });
    on(kPurchase, "removeNotification", store::remove);
}

void Phone::addSharing() {
    const auto postToFacebook = [](Text image, Text text) { saveOrThrow("posts/facebook", image, text); };
    const auto postToTwitter = [](Text image, Text text) { saveOrThrow("posts/twitter", image, text); };

    on(kPhoto, "saveImageToPhotosAlbum", [](Text image) { saveOrThrow("album", image, ""); });
    on(kPhoto, "saveTxt", [](Text text) { saveOrThrow("album", "", text); });
    on(kLine, "postImg", [](Text image) { saveOrThrow("posts/line", image, ""); });
    on(kLine, "postMsg", [](Text text) { saveOrThrow("posts/line", "", text); });
    on(kLine, "postFacebookImgAndMsg", postToFacebook);
    on(kLine, "postTwitterImgAndMsg", postToTwitter);
    // If saving throws, `finishPost` is not reached. The `kLine` variant above saves the same way
    // but reports nothing.
    on(kFacebook, "sendMessageWithImage", [=](Text image, Text text) {
        postToFacebook(image, text);
        natives::finishPost();
    });
    on(kTwitter, "getAuthorized", [] { return true; });
    on(kTwitter, "request", [=](Text image, Text text) {
        postToTwitter(image, text);
        natives::finishTweet();
    });
}

void Phone::addAdvertising() {
    on(kTapjoy, "initTapjoyAndroid", [] { natives::initTapjoy(nullptr); });
    on(kTapjoy, "showWallAndroid", [] { natives::showWall(nullptr); });
    on(kTapjoy, "showVideoAndroid", [] { natives::showVideo(nullptr); });

    // Success is reported before the call returns, so the game's listener runs inside `connect`.
    on(kTapjoySdk, "connect", [](const JavaObject&, Text) {
        natives::tapjoyListenerCall("onConnectSuccess", 0);
        return true;
    });
    // A name such as "offerwall_top" gives 1, and a name with any other beginning gives 2, the
    // video.
    on(kTapjoySdk, "createPlacement", [](const JavaObject&, Text name) {
        return name.starts_with("offerwall") ? kOfferwallPlacement : kVideoPlacement;
    });
    on(kTapjoySdk, "requestContent", [](int placement) { natives::tapjoyListenerCall("onRequestSuccess", placement); });
    on(kTapjoySdk, "isContentAvailable", [](int) { return true; });
    on(kTapjoySdk, "showContent", showPlacement);
}

}  // namespace desktop
