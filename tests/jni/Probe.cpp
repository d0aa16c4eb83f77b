// Makes, for JniTest.java, the calls that the game's screens would make.

#include <map>

#include <fmt/ranges.h>

#include "app/jni/JniRuntime.h"
#include "audio/SoundBackend.h"
#include "engine/scene/Director.h"
#include "platform/FacebookInterface.h"
#include "platform/LineInterface.h"
#include "platform/NativeBridge.h"
#include "platform/NoahInterface.h"
#include "platform/PhotoInterface.h"
#include "platform/PlatformUtils_objc.h"
#include "platform/ShopManager.h"
#include "platform/TapjoyInterface.h"
#include "platform/Twitter.h"

namespace {

// Results go back to Java one line of text at a time, so the Java test can compare plain strings.
void report(const std::string& line) { engine::Java::call("test/Calls", "report", line); }

/// An empty scene in place of the splash, and reports in place of popups.
void prepare() {
    // purchase adds its shop to the running scene without checking the pointer, so this step has
    // to come before that one.
    engine::Director::getInstance()->replaceScene(engine::create<engine::Scene>());
    auto* hooks = platform::GameHooks::getInstance();
    hooks->showLoading = nullptr;
    hooks->showMessage = report;
    hooks->showError = report;
    // The callbacks stay on the shared instances after this step returns, so an answer that a
    // later probe call brings about is still reported.
    FacebookInterface::getInstance()->completeCallback = [](int result) { report(fmt::format("facebook {}", result)); };
    PhotoInterface::getInstance()->completeCallback = [](int result) { report(fmt::format("photo {}", result)); };
}

void send() {
    // The cat lies outside the Basic Multilingual Plane: four bytes in UTF-8, but a surrogate pair
    // in Java. JNI's modified UTF-8 writes it as six bytes, so passing the bytes through unchanged
    // would garble it even where the kana came out right.
    platform::NativeBridge::clipbordCopy("ひきつぎ🐈");
    Share::Twitter::requestPostImage("みて😻", "写真.jpg");
    TapjoyInterface::getInstance()->trackPurchase("こばん", "YEN", 120.5);
    Sound::SoundBackend::getInstance()->playBackgroundMusic("Sound/Bgm/bgm01.ogg", true);
    NoahInterface::showReview();
}

void receive() {
    // The brackets keep an empty notification visible in the line. 255 is more than the 127 that
    // Java's signed byte can hold, so the array also tests the sign. If the cipher gave no result,
    // value() would throw.
    report(fmt::format("{} [{}] [{}] {} {} {}", PurchaseUtil::getNotificationCount(), PurchaseUtil::getNotification(0),
                       PurchaseUtil::getNotification(1), Share::Twitter::getAuthorized(),
                       PlatformUtils_objc::AES128Cryption(0, {255, 2}, "key", "iv").value(),
                       Sound::SoundBackend::getInstance()->getEffectsVolume()));
}

/// A class that is missing, methods that throw and a method that is missing; often enough to show leaked references.
void fail() {
    // The JVM frees local references only when the native call returns, and all thousand rounds
    // run within one call, so a reference leaked in each round piles up.
    for (int i = 0; i < 1000; ++i) LineInterface::postMsg("nobody listens");
    PhotoInterface::getInstance()->saveImageToPhotosAlbum("fine");
    PhotoInterface::getInstance()->saveImageToPhotosAlbum("full");
    // has_value() turns a missing result into "false" in the report, where value() would throw.
    report(fmt::format("[{}] {}", PurchaseUtil::getTransactionNotificationRecipt(0),
                       PlatformUtils_objc::AES128Cryption_Userid(0, {}, "key", "iv").has_value()));
}

void purchase() {
    auto* shop = engine::create<Scenes::ShopManager>();
    engine::Director::getInstance()->getRunningScene()->addChild(shop);
    shop->purchase("goods");
}

void advertise() {
    NoahInterface::showReview();
    TapjoyInterface::getInstance()->showOfferwallAction();
    TapjoyInterface::getInstance()->showVideoAction();
}

}  // namespace

extern "C" JNIEXPORT void Java_test_JniTest_probe(JNIEnv* env, jclass, jstring step) {
    const std::map<std::string, void (*)()> steps = {{"prepare", prepare},
                                                     {"send", send},
                                                     {"receive", receive},
                                                     {"fail", fail},
                                                     {"authorize", Share::Twitter::authorize},
                                                     {"purchase", purchase},
                                                     {"advertise", advertise}};
    // A name that is not in the table makes at() throw, so a misspelled step cannot pass for one
    // that did nothing.
    steps.at(jni::fromJava(env, step))();
}
